#pragma once
// The uncaught-error path: the message and the call stack go to standard
// error, a message box titled "Error" shows it (when a window system is
// there) and the process ends with exit code 255.
#include <string>

namespace vexa {

[[noreturn]] void fatalError(const std::string& message);

// Routes std::terminate (an exception escaping any thread) through
// fatalError. The application loop installs it.
void installTerminateHandler();

// Tests replace the ending (the harness throws instead of exiting).
using FatalHandler = void (*)(const std::string& message);
void setFatalHandler(FatalHandler handler);

}  // namespace vexa
