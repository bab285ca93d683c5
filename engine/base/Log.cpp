/*
 * Shortens the caller's signature, builds the line, and passes it to the current sink or standard
 * output. One mutex guards both the sink and the writing, so lines from several threads do not
 * mix.
 */
#include "base/Log.h"

#include <iostream>
#include <mutex>
#include <vector>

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
  // "void PlayState::create()" -> "PlayState::create"; namespaces (named
  // or anonymous) go, the class and the function stay.
  auto paren = signature.find('(');
  std::string_view head = signature.substr(0, paren);
  int depth = 0;
  size_t start = 0;
  std::vector<size_t> scopes;
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // A space outside angle brackets ends a return type or keyword, so the name starts afresh
    // after it; the space in "map<int, int>" does not count.
    if (depth == 0 && c == ' ') {
      start = i + 1;
      scopes.clear();
    }
    if (depth == 0 && c == ':' && i + 1 < head.size() && head[i + 1] == ':') {
      scopes.push_back(i);
      ++i;
    }
  }
  // "void a::B::c" has two separators, and cutting after the last but one leaves "B::c".
  if (scopes.size() >= 2) start = scopes[scopes.size() - 2] + 2;
  head = head.substr(start);
  while (!head.empty() && (head.front() == '*' || head.front() == '&')) head.remove_prefix(1);
  return std::string(head);
}

void write(std::string_view message, const std::source_location& where) {
  std::string line = shortFunctionName(where.function_name()) + ":" + std::to_string(where.line()) +
                     ": " + std::string(message);
  std::lock_guard lock(sinkMutex());
  // The sink runs under the lock, so it must not trace or call setSink itself.
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::cout << line << '\n' << std::flush;
  }
}

}  // namespace vexa::log
