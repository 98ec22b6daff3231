# Strict warnings for the project's own targets only; third-party headers
# (Qt, GoogleTest) come in as system includes and stay quiet.
function(vantrelo_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
  endif()
  # Errors for us; a packager's compiler may warn about more, and
  # `cmake --compile-no-warning-as-error` turns this off.
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
endfunction()
