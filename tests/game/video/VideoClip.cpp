/*
 * Makes the test clip by running ffmpeg and gives the video tests their shared fixture and checks.
 * The suite builds the clip once and drops it at its end, while each test starts its own harness
 * on an empty state. The free functions step that harness in real time, pick out the video's quads
 * and judge decoded colours.
 */
#include "VideoClip.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/Harness.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace video_test {

namespace {
// Taken by value because posix_spawnp wants writable char pointers; argv points into these
// strings, which must stay put during the call. The null pointer ends the list.
void runFfmpeg(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot run ffmpeg");
  int status = 0;
  waitpid(pid, &status, 0);
  // The exit code means something only after a normal exit, so death by a signal is tested first
  // and also counts as failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("ffmpeg failed");
}

int channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}
}  // namespace

VideoClip::VideoClip() : dir_("vexa-video") {
  auto folder = dir_.path() / "clips 100%";
  std::filesystem::create_directories(folder);
  path_ = folder / "clip.mp4";
  std::string size = std::to_string(kClipWidth) + "x" + std::to_string(kClipHeight);
  // The green box covers 160 x 90 pixels. Both sides of the picture must stay even, since yuv420p
  // stores colour at half size each way.
  runFfmpeg({"ffmpeg",
             "-loglevel",
             "error",
             "-y",
             "-f",
             "lavfi",
             "-i",
             "color=c=0x0000FF:s=" + size +
                 ":r=25:d=2,drawbox=x=0:y=0:w=" + std::to_string(kClipWidth / 2) +
                 ":h=" + std::to_string(kClipHeight / 2) + ":color=0x00FF00:t=fill",
             "-f",
             "lavfi",
             "-i",
             "sine=frequency=440:duration=2",
             "-c:v",
             "libx264",
             "-preset",
             "veryfast",
             "-pix_fmt",
             "yuv420p",
             "-c:a",
             "aac",
             "-shortest",
             path_.string()});
}

std::unique_ptr<VideoClip> VideoTest::clip_;

void VideoTest::SetUpTestSuite() {
  clip_ = std::make_unique<VideoClip>();
}

void VideoTest::TearDownTestSuite() {
  clip_.reset();
}

void VideoTest::SetUp() {
  h.start<FlxState>();
  h.step();
}

bool stepUntilReal(Harness& h, const std::function<bool()>& done) {
  return h.settle(done, 5000, std::chrono::milliseconds(2));
}

std::vector<vexa::render::RecordedQuad> videoQuads(const Harness& h) {
  std::vector<vexa::render::RecordedQuad> out;
  for (const auto& q : h.lastFrame().overlay)
    if (q.texture == "VlcBitmap") out.push_back(q);
  return out;
}

// Lossy coding and the colour conversion shift the channels a little, so 0xFF0AF00A still passes
// as green. Alpha must be exactly 255.
bool nearlyGreen(std::uint32_t argb) {
  return channel(argb, 24) == 255 && channel(argb, 16) < 40 && channel(argb, 8) > 215 &&
         channel(argb, 0) < 40;
}

bool nearlyBlue(std::uint32_t argb) {
  return channel(argb, 24) == 255 && channel(argb, 16) < 40 && channel(argb, 8) < 40 &&
         channel(argb, 0) > 215;
}

}  // namespace video_test
