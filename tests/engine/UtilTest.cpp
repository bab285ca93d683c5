/*
 * Checks the small text, number, colour, random, regex, URL and time helpers against fixed
 * expected values. The cases stand alone and build their own inputs, so they can run in any order.
 * One exception touches shared state: the URL opener is replaced for the whole process and has to
 * be put back by the test that changed it. The clock case can only check bounds and layout, since
 * its values change with each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "util/FloatText.h"
#include "util/FlxColor.h"
#include "util/FlxMath.h"
#include "util/FlxRandom.h"
#include "util/FlxRegex.h"
#include "util/JsonText.h"
#include "util/JsonValue.h"
#include "util/Time.h"
#include "util/UrlOpener.h"

namespace {

TEST(FloatText, ShortestFormUpTo15Digits) {
  struct Case {
    double value;
    const char* text;
  };
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and
  // comes out as 0.3. The rows also fix where exponents start: 0.0001 and 1e14 are still written
  // out, while 0.00001 and 1e15 are not.
  const Case cases[] = {
      {95.5, "95.5"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "-0"},
      {12.25, "12.25"},
      {0.1 + 0.2, "0.3"},
      {0.7000000000000001, "0.7"},
      {1.0 / 3, "0.333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {1e14, "100000000000000"},
      {1e15, "1e+15"},
      {1735689600000.0, "1735689600000"},
      {-2.5, "-2.5"},
      {std::nan(""), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(vexa::floatToText(c.value), c.text) << c.text;
}

TEST(JsonText, CompactOrderedWithFloatRule) {
  // ordered_json keeps insertion order, so the expected text can be compared as one string. A
  // plain json object would sort its keys.
  nlohmann::ordered_json j;
  j["timestamp"] = "2026-01-01 \"noon\"\n";
  j["noteSpeed"] = 1.0;
  j["songNotes"] = {150.12, 200.0, 3};
  j["isDownscroll"] = false;
  // A list of pairs that each start with a string becomes an object, here with b before a. JSON
  // has no NaN, so that value is written as null.
  j["nested"] = {{"b", nullptr}, {"a", std::nan("")}};
  j["big"] = 10000000000LL;
  EXPECT_EQ(vexa::toCompactJson(j),
            "{\"timestamp\":\"2026-01-01 \\\"noon\\\"\\n\",\"noteSpeed\":1,"
            "\"songNotes\":[150.12,200,3],\"isDownscroll\":false,"
            "\"nested\":{\"b\":null,\"a\":null},\"big\":10000000000}");
  // What we write reads back as standard JSON.
  auto back = nlohmann::ordered_json::parse(vexa::toCompactJson(j));
  EXPECT_EQ(back["songNotes"][0].get<double>(), 150.12);
}

TEST(JsonValue, FrameworkConversions) {
  auto o = nlohmann::ordered_json::parse(
      R"({"i":3,"f":2.75,"neg":-2.75,"b":true,"s":"W","n":null,"big":1e20})");
  using namespace vexa::json;
  EXPECT_EQ(getInt(o, "i"), 3);
  // Fractions are cut towards zero, not floored: 2.75 gives 2 and -2.75 gives -2.
  EXPECT_EQ(getInt(o, "f"), 2);
  EXPECT_EQ(getInt(o, "neg"), -2);
  EXPECT_EQ(getInt(o, "b"), 1);
  EXPECT_EQ(getInt(o, "missing"), 0);
  // 1e20 doesn't fit an int, so the result stops at the largest int instead of overflowing.
  EXPECT_EQ(getInt(o, "big"), std::numeric_limits<int>::max());
  EXPECT_DOUBLE_EQ(getFloat(o, "f"), 2.75);
  EXPECT_FALSE(getBool(o, "n"));
  EXPECT_FALSE(getBool(o, "missing"));
  EXPECT_TRUE(getBool(o, "b"));
  EXPECT_EQ(getString(o, "s"), "W");
  EXPECT_EQ(getString(o, "missing"), "");
  EXPECT_EQ(getString(o, "f"), "2.75");
  // A key holding null counts as present for has() but not for isSet(), so the two can't be
  // swapped.
  EXPECT_TRUE(has(o, "n"));
  EXPECT_FALSE(isSet(o, "n"));
  EXPECT_TRUE(o["i"].is_number_integer());
  EXPECT_TRUE(o["f"].is_number_float());
  // Asking a value that isn't an object for a key gives the default and doesn't throw.
  EXPECT_EQ(getInt(nlohmann::ordered_json::array(), "x"), 0);
}

TEST(FlxColor, ChannelsConstructorsAndStrings) {
  // Channels are clamped before packing: 300 becomes FF, -5 becomes 00, 128 is 80 and alpha 64 is
  // 40, which gives 40FF0080 in alpha, red, green, blue order.
  FlxColor c = FlxColor::fromRGB(300, -5, 128, 64);
  EXPECT_EQ(c.value, 0x40FF0080u);
  EXPECT_EQ(c.red(), 255);
  EXPECT_EQ(c.alpha(), 64);
  // Float channels round, so 0.5 * 255 = 127.5 becomes 80. Interpolation below cuts the same 127.5
  // down to 7F.
  EXPECT_EQ(FlxColor::fromRGBFloat(1, 0.5, 0).value, 0xFFFF8000u);
  EXPECT_EQ(FlxColor::interpolate(0xFF000000, 0xFFFFFFFF, 0.5).value, 0xFF7F7F7Fu);
  EXPECT_EQ(FlxColor(0x80123456).to24Bit().value, 0x123456u);
  EXPECT_EQ(FlxColor(0xFFFFFFFF).toInt(), -1);
  // Six digits carry no alpha and get FF. Eight digits, as in the next line, bring their own.
  EXPECT_EQ(FlxColor::fromString("#FF0000")->value, 0xFFFF0000u);
  EXPECT_EQ(FlxColor::fromString("0x80FF0000")->value, 0x80FF0000u);
  EXPECT_EQ(FlxColor::fromString("magenta")->value, FlxColor::MAGENTA);
  EXPECT_FALSE(FlxColor::fromString("#12345").has_value());
  EXPECT_FALSE(FlxColor::fromString("mauve").has_value());
  EXPECT_FALSE(FlxColor::fromString("#GG0000").has_value());
}

TEST(FlxRandom, ParkMillerSequenceAndRanges) {
  // With seed 1 the first draw is the multiplier itself, which makes the sequence easy to check by
  // hand.
  FlxRandom r(1);
  EXPECT_EQ(r.int_(), 48271);
  EXPECT_EQ(r.int_(), 182605794);  // 48271^2 mod (2^31 - 1)
  EXPECT_EQ(r.getInitialSeed(), 1);
  EXPECT_EQ(r.getCurrentSeed(), 182605794);

  // Both generators must be drawn from equally often, or their sequences drift apart and the
  // comparison inside the loop fails.
  FlxRandom a(12345), b(12345);
  for (int i = 0; i < 100; ++i) {
    int v = a.int_(1, 3);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 3);
    EXPECT_EQ(v, b.int_(3, 1));  // swapped bounds give the same draw
  }
  EXPECT_EQ(a.int_(7, 7), 7);
  FlxRandom c(99);
  // Excluding 1 and 2 from 0..3 leaves 0 and 3.
  for (int i = 0; i < 50; ++i) EXPECT_NE(c.int_(0, 3, {1, 2}) % 3, 1);
  EXPECT_EQ(c.int_(0, 1, {0, 1}) >= 0, true);  // all excluded: no endless loop
  double f = c.float_(2, 4);
  EXPECT_GE(f, 2);
  EXPECT_LT(f, 4);
  EXPECT_EQ(FlxRandom(0).getInitialSeed(), 1);  // kept in 1..M-1

  std::vector<int> items{1, 2, 3, 4, 5};
  FlxRandom s(7);
  s.shuffle(items);
  // Sorting a copy shows that the shuffle only reorders: no item is lost or doubled, whatever
  // order the seed gives.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  FlxRandom w(5);
  // Only index 2 has any weight, so each draw must return it. The result is a pointer, which lets
  // an empty list answer with null.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(*w.getObject(items, {0, 0, 1, 0, 0}), items[2]);
  EXPECT_EQ(w.getObject(std::vector<int>{}), nullptr);
}

TEST(FlxMath, Helpers) {
  EXPECT_DOUBLE_EQ(FlxMath::lerp(0, 10, 0.25), 2.5);
  EXPECT_DOUBLE_EQ(FlxMath::bound(5, 0, 3), 3);
  // Without a third argument there is no upper limit.
  EXPECT_DOUBLE_EQ(FlxMath::bound(-5, 0), 0);
  EXPECT_DOUBLE_EQ(FlxMath::roundDecimal(1.2345, 2), 1.23);
  EXPECT_DOUBLE_EQ(FlxMath::remapToRange(5, 0, 10, 100, 200), 150);
  // Both bounds belong to the range, so 0..3 has four values: -1 wraps to 3, and 5 - 4 = 1.
  EXPECT_EQ(FlxMath::wrap(-1, 0, 3), 3);
  EXPECT_EQ(FlxMath::wrap(5, 0, 3), 1);
}

TEST(FlxRegex, MatchGroupsAndReplace) {
  FlxRegex scheme("^https?://");
  EXPECT_TRUE(scheme.match("https://example.org"));
  EXPECT_FALSE(scheme.match("HTTP://example.org"));
  EXPECT_FALSE(scheme.match("example.org"));
  FlxRegex groups("(\\w+)-(\\d+)?", "i");
  auto m = groups.firstMatch("song-12");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[1], "song");
  EXPECT_EQ((*m)[2], "12");
  EXPECT_EQ(FlxRegex(" ", "g").replace("Two Words Here", "-"), "Two-Words-Here");
  // A bad pattern fails when the regex is built, not at the first match.
  EXPECT_THROW(FlxRegex("(unclosed"), std::invalid_argument);
}

TEST(UrlOpener, ReplaceableOpener) {
  std::vector<std::string> opened;
  auto previous = vexa::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(vexa::openUrl("https://example.org/a b;rm -rf"));
  // The lambda holds a reference to the local list, so it must be uninstalled before the test
  // returns. A later openUrl() would otherwise write to a dead vector.
  vexa::setUrlOpener(previous);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b;rm -rf"}));
}

TEST(Time, EpochAndLocalText) {
  EXPECT_GT(vexa::epochMillis(), 1.6e12);
  std::string t = vexa::localTimeText();
  // The size is asserted first because the lines below index into the text. Nineteen characters
  // fit a date, a separator and a time with seconds.
  ASSERT_EQ(t.size(), 19u);
  EXPECT_EQ(t[4], '-');
  EXPECT_EQ(t[13], ':');
}

}  // namespace
