/*
 * Checks the frame codec and the socket search order on data in memory, without opening a socket.
 * What encodeFrame produces is compared byte by byte and also fed to FrameDecoder, which collects
 * bytes through feed and hands out complete frames through next until none is left. The search
 * gets its environment from a lookup in the test, so the machine's own variables have no
 * influence.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "presence/IpcFrame.h"
#include "presence/IpcSocket.h"

using presence::FrameDecoder;
using presence::Opcode;

TEST(IpcFrame, HeaderIsLittleEndianOpcodeThenLength) {
  std::string frame = presence::encodeFrame(Opcode::Ping, "{}");
  ASSERT_EQ(frame.size(), 10u);
  // The explicit length is needed because the literal contains zero bytes and would otherwise end
  // at the first one.
  EXPECT_EQ(frame.substr(0, 8), std::string("\x03\x00\x00\x00\x02\x00\x00\x00", 8));
  EXPECT_EQ(frame.substr(8), "{}");

  // A length above 255 is needed to show the byte order: 300 is 0x012c, so 2c comes before 01.
  std::string big(300, 'x');
  std::string header = presence::encodeFrame(Opcode::Frame, big).substr(0, 8);
  EXPECT_EQ(header, std::string("\x01\x00\x00\x00\x2c\x01\x00\x00", 8));
}

TEST(IpcFrame, DecoderReassemblesFramesFromAnyCut) {
  std::string stream = presence::encodeFrame(Opcode::Handshake, R"({"v":1})") +
                       presence::encodeFrame(Opcode::Close, "") +
                       presence::encodeFrame(Opcode::Frame, "payload");
  // The stream is 15 + 8 + 15 = 38 bytes, so the cuts from 0 to 38 fall inside headers, inside
  // payloads, on frame borders and at both ends.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameDecoder decoder;
    decoder.feed(stream.data(), cut);
    std::vector<presence::IpcFrame> frames;
    while (auto f = decoder.next()) frames.push_back(*f);
    decoder.feed(stream.data() + cut, stream.size() - cut);
    while (auto f = decoder.next()) frames.push_back(*f);
    ASSERT_EQ(frames.size(), 3u) << "cut at " << cut;
    EXPECT_EQ(frames[0].opcode, Opcode::Handshake);
    EXPECT_EQ(frames[0].payload, R"({"v":1})");
    EXPECT_EQ(frames[1].opcode, Opcode::Close);
    EXPECT_EQ(frames[1].payload, "");
    EXPECT_EQ(frames[2].payload, "payload");
    EXPECT_FALSE(decoder.failed());
  }
}

TEST(IpcFrame, UnknownOpcodeOrHugeLengthPoisonsTheStream) {
  const std::string unknownOpcode("\x07\x00\x00\x00\x00\x00\x00\x00", 8);
  // The length reads 0x7fffffff, or 2147483647. It must be refused from the header alone, not
  // waited for.
  const std::string hugeLength("\x01\x00\x00\x00\xff\xff\xff\x7f", 8);
  for (const std::string& bad : {unknownOpcode, hugeLength}) {
    FrameDecoder decoder;
    std::string stream = bad + presence::encodeFrame(Opcode::Frame, "{}");
    decoder.feed(stream.data(), stream.size());
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.failed());
    EXPECT_FALSE(decoder.next());  // nothing after it is trusted
  }
}

TEST(IpcSocket, SearchesRuntimeDirThenTemporaryFoldersThenTmp) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> dirs;
  };
  // The expected order /r, /a, /b, /c differs from the sorted order of the map, so it can come
  // only from the search itself. Each list ends in /tmp.
  const Case cases[] = {
      {{}, {"/tmp"}},
      {{{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {"/run/user/1000", "/tmp"}},
      {{{"TMPDIR", "/a"}, {"TMP", "/b"}, {"TEMP", "/c"}, {"XDG_RUNTIME_DIR", "/r"}},
       {"/r", "/a", "/b", "/c", "/tmp"}},
      {{{"XDG_RUNTIME_DIR", ""}, {"TEMP", "/c"}}, {"/c", "/tmp"}},
  };
  for (const auto& c : cases) {
    auto dirs = presence::socketSearchDirs([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      // The pointer leads into the case's own map, which outlives the call.
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    std::vector<std::string> got(dirs.begin(), dirs.end());
    EXPECT_EQ(got, c.dirs);
  }
  EXPECT_EQ(presence::socketName(0), "discord-ipc-0");
  EXPECT_EQ(presence::socketName(9), "discord-ipc-9");
}
