#pragma once
// The arguments of a script's call of a game function, read the way the
// game function's parameters take them. A missing argument reads as null:
// 0, false or no text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/ScriptValue.h"

class ScriptArgs {
 public:
  // At most kMaxArguments reach a game function.
  static constexpr std::size_t kMaxArguments = 5;

  ScriptArgs() = default;
  explicit ScriptArgs(std::vector<ScriptValue> values) : values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  // The argument as given; null past the end.
  const ScriptValue& value(std::size_t i) const;

  // A number parameter: a number as itself, a flag as 1 or 0, anything else 0.
  double number(std::size_t i) const;
  // A whole-number parameter: the number cut toward zero (10.9 gives 10,
  // -10.9 gives -10), NaN as 0, clamped to 32 bits.
  std::int32_t integer(std::size_t i) const;
  // A flag parameter: a flag as itself, a number true when its whole part
  // is not 0 (NaN is false); anything else false.
  bool flag(std::size_t i) const;
  // A text parameter: a text as itself, a number as its decimal text (4 as
  // "4", 3.5 as "3.5"), a flag as "true" or "false"; none for anything else.
  std::optional<std::string> string(std::size_t i) const;

  // A number cut toward zero into 32 bits, NaN as 0.
  static std::int32_t toInt32(double number);

 private:
  std::vector<ScriptValue> values_;
};
