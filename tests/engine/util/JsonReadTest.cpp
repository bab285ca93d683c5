/*
 * Checks that readText turns bad input into an empty result and a message instead of an exception,
 * both for nesting beyond the bound and for broken syntax.
 */
#include "util/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the number 1 in depth containers: nested(2) is "[[1]]". Other openers and closers build
// nested objects of the same depth.
std::string nested(int depth, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonRead, RefusesNestingBeyondTheBound) {
  using vexa::json::kMaxDepth;
  struct Case {
    std::string text;
    bool accepted;
  };
  // The bound itself is accepted and one level more is refused, for arrays and objects alike.
  const Case cases[] = {
      {nested(kMaxDepth), true},
      {nested(kMaxDepth + 1), false},
      {nested(60000), false},
      {nested(kMaxDepth + 1, "{\"a\":", "}"), false},
      // Brackets inside strings, escaped quotes included, are text.
      {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
      {"{\"a\": [1, {\"b\": [[]]}]}", true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto value = vexa::json::readText<nlohmann::ordered_json>(c.text, error);
    EXPECT_EQ(value.has_value(), c.accepted) << c.text.substr(0, 40);
    if (!c.accepted) {
      EXPECT_NE(error.find("deeper than 256"), std::string::npos) << error;
    }
  }
}

TEST(JsonRead, ReportsParseErrorsWithoutThrowing) {
  // Empty text is a parse error too, not an empty value, and \x is no JSON escape.
  for (const char* text : {"", "{\"a\": ", "[1, 2", "nul", "{\"a\" 1}", "\"\\x\""}) {
    std::string error;
    auto value = vexa::json::readText<nlohmann::json>(text, error);
    EXPECT_FALSE(value) << text;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  }
  std::string error;
  auto value = vexa::json::readText<nlohmann::ordered_json>(R"({"b": 1, "a": [2.5]})", error);
  ASSERT_TRUE(value);
  // The ordered type keeps "b" before "a"; plain nlohmann::json would sort the keys.
  EXPECT_EQ(value->dump(), R"({"b":1,"a":[2.5]})");
}

}  // namespace
