#pragma once
// Shared helpers of the input tables: code <-> name lookups (names match in
// any case) and "is any of these codes in that state".
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::input {

struct CodeName {
  const char* name;
  int code;
};

inline int codeOf(std::span<const CodeName> table, std::string_view name, int none) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& n : table)
    if (upper == n.name) return n.code;
  return none;
}

inline std::optional<std::string> nameOf(std::span<const CodeName> table, int code) {
  for (const auto& n : table)
    if (n.code == code) return std::string(n.name);
  return std::nullopt;
}

template <typename Fn>
bool anyOf(const std::vector<int>& codes, Fn fn) {
  for (int c : codes)
    if (fn(c)) return true;
  return false;
}

}  // namespace vexa::input
