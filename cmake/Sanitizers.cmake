# One switch turns on ASan, UBSan and (through ASan) LeakSanitizer for every
# target, so the whole suite can be run under them.
if(VANTRELO_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "VANTRELO_SANITIZE needs GCC or Clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
