#pragma once
// The uncaught-error path: the message goes to standard error, a message
// box titled "Error" shows it (when a window system is there) and the
// process ends with exit code 255.
#include <string>

namespace vexa {

[[noreturn]] void fatalError(const std::string& message);

// Tests replace the ending (the harness throws instead of exiting).
using FatalHandler = void (*)(const std::string& message);
void setFatalHandler(FatalHandler handler);

}  // namespace vexa
