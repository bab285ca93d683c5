#pragma once
// Trace logging: one line per call with the calling class, function and
// line, written to standard output through a single sink that tests can
// replace to capture what the game says.
#include <functional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

namespace vexa::log {

using Sink = std::function<void(const std::string& line)>;

// Replaces the sink (an empty function restores standard output) and
// returns the previous one.
Sink setSink(Sink sink);

// Writes one formatted line: "<Class>::<function>:<line>: <message>".
void write(std::string_view message, const std::source_location& where);

// Reduces a compiler function signature to "Class::method".
std::string shortFunctionName(std::string_view signature);

}  // namespace vexa::log

namespace vexa::detail {
template <typename... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  ((out << args), ...);
  return out.str();
}
}  // namespace vexa::detail

namespace vexa::log {
// The first piece of a trace line; it also records where trace was called.
struct First {
  template <typename T>
  First(const T& value, const std::source_location& where = std::source_location::current())
      : text(vexa::detail::concat(value)), where(where) {}
  std::string text;
  std::source_location where;
};
}  // namespace vexa::log

// trace("starting caching..") or trace("bpm ", bpm): the pieces are written
// one after another with operator<<. (A function, so trace(message) with a
// lone variable is a call, not a declaration.)
template <typename... Args>
void trace(vexa::log::First first, const Args&... rest) {
  vexa::log::write(first.text + vexa::detail::concat(rest...), first.where);
}
