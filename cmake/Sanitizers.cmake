# Everything that links the engine (the game, its tests and tools) is built
# with the sanitizers when VEXA_SANITIZE is on. The asset generator stays
# uninstrumented: it only makes the content the instrumented programs read.
add_library(vexa_sanitizers INTERFACE)
if(VEXA_SANITIZE)
  set(vexa_sanitizer_flags -fsanitize=address,undefined,float-cast-overflow
                           -fno-sanitize-recover=undefined,float-cast-overflow
                           -fno-omit-frame-pointer)
  target_compile_options(vexa_sanitizers INTERFACE ${vexa_sanitizer_flags})
  target_link_options(vexa_sanitizers INTERFACE ${vexa_sanitizer_flags})
endif()
