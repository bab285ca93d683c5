# Everything that links the engine (the game, its tests and tools) is built
# with the sanitizers when VEXA_SANITIZE is on. The asset generator stays
# uninstrumented: it only makes the content the instrumented programs read.
add_library(vexa_sanitizers INTERFACE)
if(VEXA_SANITIZE)
  set(vexa_sanitizer_flags -fsanitize=address,undefined,float-cast-overflow
                           -fno-sanitize-recover=undefined,float-cast-overflow
                           -fno-omit-frame-pointer)
  # -O1 with line tables only: the reports keep their file and line, and the
  # tree builds in half the time of -O2 -g. Under AddressSanitizer gcc 12
  # warns of uninitialised members inside the standard library's regex
  # automaton, where nothing is uninitialised; the normal build keeps the warning.
  target_compile_options(vexa_sanitizers INTERFACE ${vexa_sanitizer_flags} -O1 -g1
                         -Wno-maybe-uninitialized)
  target_link_options(vexa_sanitizers INTERFACE ${vexa_sanitizer_flags})
endif()
