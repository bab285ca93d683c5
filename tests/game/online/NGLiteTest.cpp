/*
 * Checks the scoreboard client below the game's own wrapper: call encryption, settings read from
 * the save slot, and how calls are sent and their failures reported. Calls are built from a core,
 * given a data handler and sent; answers come back as main-thread work, so tests wait with
 * FakeGateway::settle(). Most of them use a fake transport, and the last sends a call over real
 * TLS. The core and the save data are shared statics, which the fixture clears after each of its
 * tests.
 */
#include <gtest/gtest.h>

#include "FakeGateway.h"
#include "TestTls.h"
#include "TraceCapture.h"
#include "core/FlxG.h"
#include "online/CallEncryption.h"
#include "online/NG.h"

using Json = FakeGateway::Json;
using online::CallEncryption;
using online::NG;

namespace {

class NGLiteTest : public ::testing::Test {
 protected:
  void TearDown() override {
    NG::core.reset();
    FlxG::save.data = Json::object();
  }
};

TEST(CallEncryption, RoundTripsWithAFreshIvAndRefusesBadKeysAndTexts) {
  auto cipher = CallEncryption::fromKey(FakeGateway::key);
  ASSERT_TRUE(cipher);
  std::string message = R"({"component":"Medal.unlock","parameters":{"id":60960}})";
  // The same message encrypted twice must differ, as each call draws a new IV, yet both texts have
  // to decrypt to the original.
  std::string a = cipher->encrypt(message), b = cipher->encrypt(message);
  EXPECT_NE(a, b);
  EXPECT_EQ(cipher->decrypt(a), message);
  EXPECT_EQ(cipher->decrypt(b), message);
  EXPECT_EQ(cipher->decrypt(cipher->encrypt("")), "");

  for (const char* key : {"", "not base64!", "AAECAwQFBgcICQoLDA0O", "AAECAwQFBgcICQoLDA0ODxA="})
    EXPECT_FALSE(CallEncryption::fromKey(key)) << key;

  auto other = CallEncryption::fromKey("EBESExQVFhcYGRobHB0eHw==");
  // Decrypting with another key may fail or may yield garbage that happens to have valid padding,
  // so the test asks only that the message does not come back.
  EXPECT_NE(other->decrypt(a).value_or(""), message);
  EXPECT_FALSE(cipher->decrypt("short"));
  EXPECT_FALSE(cipher->decrypt("%%%"));
}

TEST_F(NGLiteTest, SettingsComeFromTheSaveSlotAndAreEmptyByDefault) {
  auto empty = online::OnlineSettings::fromSave();
  EXPECT_EQ(empty.gateway, "");
  EXPECT_EQ(empty.appId, "");
  EXPECT_EQ(empty.encKey, "");
  FlxG::save.data[online::OnlineSettings::gatewayKey] = "https://gw.test/";
  FlxG::save.data[online::OnlineSettings::appIdKey] = "app";
  FlxG::save.data[online::OnlineSettings::encKeyKey] = 5;  // not text: ignored
  auto saved = online::OnlineSettings::fromSave();
  EXPECT_EQ(saved.gateway, "https://gw.test/");
  EXPECT_EQ(saved.appId, "app");
  EXPECT_EQ(saved.encKey, "");
}

TEST_F(NGLiteTest, WithoutAGatewayNothingIsSentAndThatIsSaidOnce) {
  testing_support::TraceCapture traces;
  NG::create("app-1");
  NG::core->calls.event.logEvent("a")->send();
  NG::core->calls.app.getCurrentVersion("v1")->send();
  // Two calls are sent but one line is traced: the notice belongs to the core, not to each call.
  EXPECT_EQ(traces.count("no gateway address set"), 1);
}

TEST_F(NGLiteTest, FailuresReachNoHandlerAndAreTraced) {
  testing_support::TraceCapture traces;
  FakeGateway gateway;
  gateway.refuse("Event.logEvent");
  auto settings = gateway.settings();
  NG::create("app-1", settings);
  int handled = 0;
  NG::core->calls.event.logEvent("x")->addDataHandler([&](const Json&) { ++handled; }).send();
  // No encryption was set up on this core, and this call requires it, so it is dropped before the
  // transport.
  NG::core->calls.medal.unlock(1)->addDataHandler([&](const Json&) { ++handled; }).send();

  auto failing = settings;
  failing.transport = [](const online::HttpsRequest&) -> online::HttpsResponse {
    throw online::HttpsError(online::HttpsError::Kind::Connect, "cannot connect to gw.test");
  };
  auto broken = settings;
  broken.transport = [](const online::HttpsRequest&) {
    return online::HttpsResponse{500, {}, "oops"};
  };
  // Keeps the extra cores alive until their answers have landed. They are separate from NG::core,
  // each with its own transport.
  std::vector<std::shared_ptr<NG>> cores;
  for (const auto& s : {failing, broken}) {
    cores.push_back(std::make_shared<NG>("app-1", std::nullopt, false, s));
    cores.back()->calls.app.startSession()->addDataHandler([&](const Json&) { ++handled; }).send();
  }
  // The text "yes" does not count as success, and a message that is a number is not used, so the
  // trace falls back to a general reason.
  gateway.answerRaw("App.checkSession", R"({"success":"yes","error":{"message":7}})");
  gateway.answerRaw("App.startSession", "[1,2]");
  NG::core->calls.app.checkSession()->addDataHandler([&](const Json&) { ++handled; }).send();
  NG::core->calls.app.startSession()->addDataHandler([&](const Json&) { ++handled; }).send();
  // The answers may land in any order, so the wait is for all five traces together.
  ASSERT_TRUE(FakeGateway::settle([&] {
    return traces.contains("Event.logEvent failed: no such thing") &&
           traces.contains("App.checkSession failed: the service refused it") &&
           traces.contains("App.startSession failed: the answer is not a JSON object") &&
           traces.contains("App.startSession failed: cannot connect to gw.test") &&
           traces.contains("App.startSession failed: status 500");
  }));
  EXPECT_TRUE(traces.contains("Medal.unlock needs encryption: not sent"));
  EXPECT_EQ(handled, 0);
  // The three are logEvent, checkSession and startSession on NG::core. The unlock was never sent,
  // and the two extra cores use transports that bypass the gateway.
  EXPECT_EQ(gateway.requests().size(), 3u);
}

TEST_F(NGLiteTest, CallsTravelOverVerifiedHttps) {
  TestAuthority authority("Gateway Authority");
  TlsTestServer server(authority.issue("localhost"),
                       R"({"success":true,"result":{"data":{"current_version":"v9"}}})");
  online::OnlineSettings settings;
  settings.gateway = "https://localhost:" + std::to_string(server.port()) + "/gateway/";
  // The lambda holds its own copy of the certificate text and passes it as the authority to trust,
  // since the system store does not know this one.
  settings.transport = [pem = authority.certificatePem()](const online::HttpsRequest& r) {
    online::HttpsOptions options;
    options.caPem = pem;
    return online::httpsRequest(r, options);
  };
  NG::create("app-1", settings);
  std::string version;
  NG::core->calls.app.getCurrentVersion("v0.2.7.1")
      ->addDataHandler(
          [&](const Json& answer) { version = answer["result"]["data"]["current_version"]; })
      .send();
  ASSERT_TRUE(FakeGateway::settle([&] { return !version.empty(); }));
  EXPECT_EQ(version, "v9");
  ASSERT_EQ(server.requests().size(), 1u);
  const std::string sent = server.requests()[0];
  EXPECT_EQ(sent.rfind("POST /gateway/ HTTP/1.1\r\n", 0), 0u);
  // The body starts four bytes after the beginning of the blank line that ends the headers.
  Json body = Json::parse(sent.substr(sent.find("\r\n\r\n") + 4));
  // The whole body is compared, so this also shows that no session id is sent when there is no
  // session.
  EXPECT_EQ(body, Json::parse(R"({"app_id":"app-1","call":{"component":"App.getCurrentVersion",
                                  "parameters":{"version":"v0.2.7.1"}}})"));
}

}  // namespace
