/*
 * Builds one line from a message and its call site and passes it to the installed sink, or to
 * standard output when there is none. One mutex covers both replacing and calling the sink.
 */
#include "core/Log.h"

#include <iostream>
#include <mutex>

namespace vexa::log {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
Sink& currentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

Sink setSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  Sink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

std::string shortFunctionName(std::string_view signature) {
  // "void PlayState::create()" -> "PlayState::create"
  auto paren = signature.find('(');
  // Cutting at the parenthesis first keeps spaces in the arguments out of the search below: "int*
  // A::f(int, char)" becomes "int* A::f", then "A::f". Without a parenthesis the whole text is
  // kept.
  std::string_view head = signature.substr(0, paren);
  auto space = head.rfind(' ');
  if (space != std::string_view::npos) head = head.substr(space + 1);
  while (!head.empty() && (head.front() == '*' || head.front() == '&')) head.remove_prefix(1);
  return std::string(head);
}

void write(std::string_view message, const std::source_location& where) {
  std::string line = shortFunctionName(where.function_name()) + ":" + std::to_string(where.line()) +
                     ": " + std::string(message);
  std::lock_guard lock(sinkMutex());
  // The sink runs with the mutex held, and std::mutex is not recursive, so a sink must not call
  // write() or setSink() itself.
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::cout << line << '\n' << std::flush;
  }
}

}  // namespace vexa::log
