#pragma once
// The one way the game reads JSON from a file or a peer: the text is parsed
// only when it nests no deeper than kMaxDepth arrays and objects, so a
// hostile file cannot overflow the stack of the recursive copies, dumps and
// walks that follow. Failures come back as a message, never as a throw.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::json {

inline constexpr int kMaxDepth = 256;

// How deep arrays and objects nest in `text`, counted up to kMaxDepth + 1
// (strings are skipped, so brackets inside them do not count).
int nestingDepth(std::string_view text);

// The parsed value, or nullopt with `error` saying why ("nests deeper than
// 256 levels", or the parser's own message).
template <class J>
std::optional<J> readText(std::string_view text, std::string& error);

extern template std::optional<nlohmann::json> readText(std::string_view, std::string&);
extern template std::optional<nlohmann::ordered_json> readText(std::string_view, std::string&);

}  // namespace vexa::json
