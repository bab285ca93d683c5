/*
 * Parses JSON text only after a linear scan has shown that its nesting is within kMaxDepth. Both
 * kinds of failure come back as an empty result with the reason in `error`, which is left
 * untouched on success.
 */
#include "util/JsonRead.h"

namespace vexa::json {

int nestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" doesn't end the string and brackets inside strings
      // aren't counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // One level too many settles the answer, so the rest isn't scanned.
      if (deepest > kMaxDepth) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closer must not drive the depth below zero; the parser reports it.
      --depth;
    }
  }
  return deepest;
}

template <class J>
std::optional<J> readText(std::string_view text, std::string& error) {
  if (nestingDepth(text) > kMaxDepth) {
    error = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return J::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// The template's body is in this source file, so each JSON type that callers use needs an
// instantiation here.
template std::optional<nlohmann::json> readText(std::string_view, std::string&);
template std::optional<nlohmann::ordered_json> readText(std::string_view, std::string&);

}  // namespace vexa::json
