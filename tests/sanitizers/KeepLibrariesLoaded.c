/* Preloaded into the test programs under the leak check, after the
 * sanitizer runtime. The video library and the GL driver load plugins and
 * the libraries those need, and unload them again when they are done; the
 * leak check at exit then no longer sees the globals that held those
 * libraries' own allocations, which it reports as leaks of an unknown
 * module. Nothing opened is unloaded here, so the check sees every global
 * and reports only what really lost its last pointer. */
#define _GNU_SOURCE
#include <dlfcn.h>

void* dlopen(const char* file, int mode) {
  static void* (*next)(const char*, int);
  if (!next) next = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
  return next(file, mode | RTLD_NODELETE);
}
