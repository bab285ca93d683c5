/*
 * Checks the text side of the HTTPS client without a network: splitting an address into host, port
 * and target, and reading a response as its bytes arrive. Both parts are driven by tables of
 * cases, each run under its own trace label. Responses go through parseBytewise(), which feeds
 * single characters, so the parser has to keep its state across every possible split.
 */
#include <gtest/gtest.h>

#include "online/HttpMessage.h"
#include "online/HttpsUrl.h"

using online::HttpResponseParser;
using online::HttpsUrl;

TEST(HttpsUrl, SplitsHostPortAndTargetAndRefusesWhatCouldBreakTheRequest) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
    const char* target;
  };
  const Case cases[] = {
      {"https://example.org", true, "example.org", 443, "/"},
      {"HTTPS://Example.org:8443/gate/way?a=1#frag", true, "Example.org", 8443, "/gate/way?a=1"},
      {"https://h?q=1", true, "h", 443, "/?q=1"},
      {"http://example.org/", false, "", 0, ""},
      {"https://", false, "", 0, ""},
      {"https://user@example.org/", false, "", 0, ""},
      {"https://example.org:0/", false, "", 0, ""},
      {"https://example.org:99999/", false, "", 0, ""},
      {"https://example.org:/", false, "", 0, ""},
      {"https://example.org/a b", false, "", 0, ""},
      {"https://example.org/a\r\nHost: evil", false, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto url = HttpsUrl::parse(c.text);
    ASSERT_EQ(url.has_value(), c.ok);
    // A refused address has no parts to compare.
    if (!url) continue;
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
  }
  // The port is named in the header only when it differs from 443.
  EXPECT_EQ(HttpsUrl::parse("https://a.b/")->hostHeader(), "a.b");
  EXPECT_EQ(HttpsUrl::parse("https://a.b:444/")->hostHeader(), "a.b:444");
}

namespace {
// Feeds the response one byte at a time, as the slowest network would.
HttpResponseParser parseBytewise(const std::string& text, bool streamEnds,
                                 std::size_t limit = 1 << 20) {
  HttpResponseParser parser(limit);
  for (char c : text) parser.feed(std::string_view(&c, 1));
  // A body with neither a length nor chunks ends where the stream ends, so it counts as complete
  // only after finish().
  if (streamEnds) parser.finish();
  return parser;
}
}  // namespace

TEST(HttpResponseParser, ReadsLengthChunkedAndToTheEndBodies) {
  struct Case {
    const char* what;
    std::string text;
    bool streamEnds;
    bool complete;
    std::string body;
  };
  // With a length of 5, reading stops after "hello" and the extra bytes stay out of the body. In
  // the chunked case 4 and 5 bytes join to "Wikipedia", while the chunk extension and the trailer
  // are left out.
  const Case cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello+extra", false, true, "hello"},
      {"chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;ext=1\r\nWiki\r\n5\r\npedia\r\n0\r\n"
       "Trailer: x\r\n\r\n",
       false, true, "Wikipedia"},
      {"to the end", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nall of it", true, true, "all of it"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, true, ""},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", true, false, ""},
      {"bad status", "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n", true, false, ""},
      {"bad chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true, false, ""},
      {"bad header", "HTTP/1.1 200 OK\r\nno colon here\r\n\r\n", true, false, ""},
      {"odd encoding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto parser = parseBytewise(c.text, c.streamEnds);
    EXPECT_EQ(parser.complete(), c.complete);
    if (c.complete) {
      EXPECT_EQ(parser.response().status / 100, 2);
      EXPECT_EQ(parser.response().body, c.body);
    }
  }
}

TEST(HttpResponseParser, RefusesResponsesOverTheLimit) {
  // The limit covers the head as well as the body: 40 bytes of head and 100 of body pass at a
  // limit of 140 and fail at 139.
  std::string big = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(100, 'x');
  EXPECT_TRUE(parseBytewise(big, false, big.size()).complete());
  auto parser = parseBytewise(big, false, big.size() - 1);
  EXPECT_TRUE(parser.failed());
}
