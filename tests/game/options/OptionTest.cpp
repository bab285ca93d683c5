/*
 * Checks option entries and the categories that hold them, without opening a menu. Two probe types
 * override the text builder to note which fields were filled when it ran, so the construction
 * order behind Option::create can be seen from outside. The category tests keep their own pointer
 * to the list and look at it again after changes made through the category.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "options/Option.h"
#include "options/OptionCategory.h"
#include "options/ValuedOption.h"

namespace {

// Records what the entry's own text builder saw during construction.
struct Probe : Option {
  // The starting values differ from what the builder is expected to see, so a builder that never
  // ran would fail the checks.
  std::string seenDescription = "unset";
  bool seenAccept = true;
  int builds = 0;
  std::string updateDisplay() override {
    seenDescription = description;
    seenAccept = acceptValues;
    ++builds;
    return "probe " + std::to_string(builds);
  }
};

struct ValuedProbe : ValuedOption {
  ValuedProbe() : ValuedOption("valued", false) {}
  bool seenAccept = true;
  std::string updateDisplay() override {
    seenAccept = acceptValues;
    return ValuedOption::updateDisplay();
  }
};

TEST(OptionTest, TheTextIsBuiltBeforeTheEntrysOwnArgumentsAreStored) {
  auto plain = Option::create<Probe>("help text");
  EXPECT_EQ(plain->seenDescription, "");
  EXPECT_FALSE(plain->seenAccept);
  EXPECT_EQ(plain->builds, 1);
  EXPECT_EQ(plain->getDisplay(), "probe 1");
  EXPECT_EQ(plain->getDescription(), "help text");
  EXPECT_FALSE(plain->getAccept());

  // Accept is still false while the text is built and true once create returns, so a builder must
  // not rely on it.
  auto valued = Option::create<ValuedProbe>("steps");
  EXPECT_FALSE(valued->seenAccept);
  EXPECT_TRUE(valued->getAccept());
  EXPECT_EQ(valued->getDescription(), "steps");
  EXPECT_EQ(valued->getDisplay(), "valued");
}

TEST(OptionTest, TheBaseOperationsRefuseQuietly) {
  Option base;
  EXPECT_EQ(base.getValue(), "");
  EXPECT_FALSE(base.press());
  EXPECT_EQ(base.updateDisplay(), "");
  EXPECT_FALSE(base.left());
  EXPECT_FALSE(base.right());
  EXPECT_EQ(base.getDisplay(), "");
  EXPECT_EQ(base.getDescription(), "");
  EXPECT_FALSE(base.getAccept());
}

TEST(OptionCategoryTest, KeepsTheListItWasGiven) {
  auto list = std::make_shared<OptionList>();
  OptionCategory category("Sound", list);
  EXPECT_EQ(category.getName(), "Sound");
  EXPECT_EQ(category.getOptions(), list);

  auto a = Option::create<Probe>("a");
  list->push_back(a);
  ASSERT_EQ(category.getOptions()->size(), 1u);
  EXPECT_EQ(category.getOptions()->front(), a);

  auto b = Option::create<Probe>("b");
  // An entry added through the category shows up in the caller's list, because both point at one
  // list.
  category.addOption(b);
  EXPECT_EQ(list->size(), 2u);
  EXPECT_EQ(list->back(), b);
}

TEST(OptionCategoryTest, RemoveTakesTheFirstOccurrenceOnly) {
  auto a = Option::create<Probe>("a");
  auto b = Option::create<Probe>("b");
  auto absent = Option::create<Probe>("c");
  auto list = std::make_shared<OptionList>(OptionList{a, b, a});
  OptionCategory category("Twice", list);

  category.removeOption(absent);
  EXPECT_EQ(*list, (OptionList{a, b, a}));
  category.removeOption(a);
  EXPECT_EQ(*list, (OptionList{b, a}));
  category.removeOption(a);
  // No a is left by now: the call above turned {b, a} into {b}, and this one changes nothing.
  category.removeOption(a);
  EXPECT_EQ(*list, (OptionList{b}));
}

TEST(OptionCategoryTest, ANullListStartsEmpty) {
  OptionCategory category("Empty", nullptr);
  ASSERT_NE(category.getOptions(), nullptr);
  EXPECT_TRUE(category.getOptions()->empty());
}

}  // namespace
