# Strict warnings for the project's own targets only; third-party headers
# (Qt, GoogleTest) come in as system includes and stay quiet.
function(vantrelo_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX /permissive-)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
  endif()
endfunction()
