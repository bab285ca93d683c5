// The type names by which the game reads a text from a script.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "script/ScriptTypes.h"

namespace {

// One row of the table: converting given under the name type has to produce a value equal to
// expected. The members build from plain literals, so a text, a number, a flag, nullptr and an
// array can each stand directly in a row.
struct Case {
  ScriptValue given;
  const char* type;
  ScriptValue expected;
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Case. The text itself is added just for string values, since string() is
// read only after isString().
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.given.kindName() << " as \"" << c.type << "\"";
  if (c.given.isString()) *os << ": \"" << c.given.string() << "\"";
}

// Integer texts beyond the 32-bit range stop at these ends instead of wrapping: "99999999999"
// reads as 2147483647.
constexpr int kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kMin = std::numeric_limits<std::int32_t>::min();

// Conversion applies to texts. A value that is already something else comes back unchanged even
// when the name does not fit it, so 2.5 as "int" stays 2.5 and is not cut to 2.
const Case kCases[] = {
    // "float": the leading number as strtod reads it.
    {"45", "float", 45.0},
    {"  12.5abc", "float", 12.5},
    {"-3e2", "float", -300.0},
    {45.0, "float", 45.0},
    // "int": hexadecimal after 0x, else the leading decimal integer.
    {"3", "int", 3},
    {"3.7", "int", 3},
    {"3abc", "int", 3},
    {"  -12", "int", -12},
    {"+7", "int", 7},
    {"0x1F", "int", 31},
    {"0XfF", "int", 255},
    {"0x", "int", nullptr},
    {"abc", "int", nullptr},
    {"", "int", nullptr},
    {"99999999999", "int", kMax},
    {"-99999999999", "int", kMin},
    {"0xFFFFFFFFFF", "int", kMax},
    {2.5, "int", 2.5},
    // "bool": only the exact text "true".
    {"true", "bool", true},
    {"True", "bool", false},
    {"1", "bool", false},
    {true, "bool", true},
    {1.0, "bool", 1.0},
    // "array" and an element type: split at every comma.
    {"1,2,x", "arrayint", ScriptValue::Array{1, 2, 0}},
    {"1,2,x", "array int", ScriptValue::Array{1, 2, 0}},
    {"1.5,-2", "arrayfloat", ScriptValue::Array{1.5, -2.0}},
    {"1,2,x", "array", ScriptValue::Array{"1", "2", "x"}},
    {"a,,b", "arraystring", ScriptValue::Array{"a", "", "b"}},
    // No type name, or one the game does not know: unchanged.
    {"45", "", "45"},
    {"45", "number", "45"},
    {ScriptValue::Array{1.0}, "int", ScriptValue::Array{1.0}},
    {nullptr, "float", nullptr},
};

class ScriptTypeNames : public testing::TestWithParam<Case> {};

TEST_P(ScriptTypeNames, ReadTheTextByTheName) {
  const Case& c = GetParam();
  EXPECT_EQ(ScriptTypes::convert(c.given, c.type), c.expected);
}

// Each row becomes a test of its own, so a new row in the table needs no further code.
INSTANTIATE_TEST_SUITE_P(ScriptTypes, ScriptTypeNames, testing::ValuesIn(kCases));

// NaN is unequal to itself, so these texts are checked with isnan and not by the table's
// comparison.
TEST(ScriptTypes, TextsWithoutANumberReadAsNaN) {
  for (const char* text : {"abc", "", "  ", ".", "-"}) {
    SCOPED_TRACE(text);
    const ScriptValue read = ScriptTypes::convert(std::string(text), "float");
    // Stops here when the result is another kind, because number() is read next.
    ASSERT_TRUE(read.isNumber());
    EXPECT_TRUE(std::isnan(read.number()));
  }
  // A piece that is no number becomes NaN in its own place and leaves its neighbours alone. Under
  // "arrayint" the same x becomes 0.
  const ScriptValue pieces = ScriptTypes::convert(std::string("1,x"), "arrayfloat");
  ASSERT_EQ(pieces.array().size(), 2u);
  EXPECT_EQ(pieces.array()[0], ScriptValue(1.0));
  EXPECT_TRUE(std::isnan(pieces.array()[1].number()));
}

// A flag needs more than a nonzero number: 0.5 is off, while -1.5 and 7 are on. NaN, infinity,
// texts, arrays and opaque values all count as 0 and off, and even the text "1" is not parsed
// here.
TEST(ScriptTypes, ReadBackAppliesNumbersAndFlagsAsThePlayDoes) {
  struct ReadBack {
    ScriptValue value;
    double number;
    bool flag;
  };
  const ReadBack cases[] = {
      {nullptr, 0, false},
      {true, 1, true},
      {false, 0, false},
      {0.5, 0.5, false},
      {-1.5, -1.5, true},
      {7, 7, true},
      {std::numeric_limits<double>::quiet_NaN(), 0, false},
      {std::numeric_limits<double>::infinity(), 0, false},
      {"1", 0, false},
      {ScriptValue::Array{1.0}, 0, false},
      {ScriptValue::Opaque{"game object"}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.kindName());
    EXPECT_EQ(c.value.toNumber(), c.number);
    EXPECT_EQ(c.value.toFlag(), c.flag);
  }
}

}  // namespace
