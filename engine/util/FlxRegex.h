#pragma once
// A compiled PCRE2 pattern: match, first match with its groups, replace.
// Options are the usual letters: "i" caseless, "m" multiline, "s" dot-all,
// "g" (replace every match).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FlxRegex {
 public:
  // Throws std::invalid_argument with PCRE2's message for a bad pattern.
  explicit FlxRegex(std::string_view pattern, std::string_view options = "");
  ~FlxRegex();
  FlxRegex(FlxRegex&&) noexcept;
  FlxRegex& operator=(FlxRegex&&) noexcept;

  bool match(std::string_view subject) const;
  // Whole match first, then each group ("" for a group that took no part).
  std::optional<std::vector<std::string>> firstMatch(std::string_view subject) const;
  // Replaces the first match (every match with "g"); "$1" names a group.
  std::string replace(std::string_view subject, std::string_view replacement) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
