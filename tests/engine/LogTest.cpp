/*
 * Checks that a compiler-style function signature is cut down to its qualified name: return type,
 * argument list, trailing qualifiers and template note go, and so does an anonymous namespace or
 * the leading vexa::assets.
 */
#include <gtest/gtest.h>

#include "base/Log.h"

namespace {

TEST(Log, ShortFunctionNames) {
  struct Case {
    const char* signature;
    const char* name;
  };
  const Case cases[] = {
      {"void PlayState::create()", "PlayState::create"},
      {"void {anonymous}::Chatty::create()", "Chatty::create"},
      {"static void vexa::assets::Loader::run(int)", "Loader::run"},
      {"std::shared_ptr<_Tp> FlxTypedGroup<T>::add(std::shared_ptr<_Tp>) [with U = X]",
       "FlxTypedGroup<T>::add"},
      {"int main()", "main"},
      {"const char* Foo::name() const", "Foo::name"},
  };
  for (const auto& c : cases) EXPECT_EQ(vexa::log::shortFunctionName(c.signature), c.name);
}

}  // namespace
