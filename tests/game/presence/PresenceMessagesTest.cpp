/*
 * Feeds the frame and close readers brackets nested up to 50,000 deep and expects an empty result
 * or a zero code, then reads an ordinary READY answer to show that refusing the deep ones costs
 * nothing else.
 */
#include "presence/PresenceMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PresenceMessages, DeeplyNestedPayloadsAreNotMessages) {
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  const std::string deepData =
      R"({"evt":"READY","data":)" + std::string(300, '[') + "1" + std::string(300, ']') + "}";
  EXPECT_FALSE(presence::readFrameMessage("{\"evt\":" + deep + "}"));
  EXPECT_FALSE(presence::readFrameMessage(deepData));
  // The code stands before the deep part, so 0 shows that the whole payload is dropped and not
  // read up to the nesting.
  EXPECT_EQ(presence::readCloseMessage("{\"code\":4000,\"x\":" + deep + "}").code, 0);
  // Ordinary answers still read.
  auto ready = presence::readFrameMessage(R"({"evt":"READY","data":{"user":{"id":"7"}}})");
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->user.id, "7");
}

}  // namespace
