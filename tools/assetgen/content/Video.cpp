// The ending cutscene "videos/CutsceneFinal.mp4": three seconds of the city
// at night with fireworks and the closing title, encoded to H.264 by
// Debian's ffmpeg from frames painted here.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/City.h"
#include "content/Lettering.h"
#include "content/Modules.h"
#include "content/Scenery.h"
#include "core/Builders.h"

extern char** environ;

namespace assetgen {

namespace {

// 72 frames at 24 per second make the three seconds, which lies inside the 2 to 4 second range
// declared in addVideoAssets.
constexpr int kW = 1280, kH = 720, kFps = 24, kFrames = 72;

struct Titles {
  Image end, thanks;
};

// The small style starts as a copy of the large one, so it keeps the same colours and differs in
// size, outline and shadow.
Titles titles() {
  WordStyle s;
  s.size = 140;
  s.top = colors::white;
  s.bottom = Color::hex(0xFFF27A);
  WordStyle small = s;
  small.size = 48;
  small.outlineWidth = 5;
  small.shadow = 3;
  return {wordArt("THE END", s), wordArt("thanks for playing", small)};
}

// Paints frame f from scratch. It works on a copy of the city, so the one background painted by
// the caller serves the whole film.
Image frame(int f, const Image& city, const Titles& words) {
  Image img = city;
  float t = static_cast<float>(f) / kFrames;
  const Color colours[3] = {Color::hex(0xFF5FD2), Color::hex(0x4AD8FF), Color::hex(0xFFD23F)};
  for (int k = 0; k < 3; ++k) {
    // Bursts start at 0, 0.22 and 0.44 of the film and last 0.55, so they overlap: at frame 36, t
    // is 0.5 and local is about 0.91, 0.51 and 0.11. The last burst ends at 0.99, just before the
    // film does.
    float start = k * 0.22f;
    float local = (t - start) / 0.55f;
    if (local >= 0 && local <= 1)
      drawFirework(img, {300.0f + k * 340, 200.0f + (k % 2) * 60}, 170, local, colours[k], 20 + k);
  }
  // The words first show at frame 33 (t about 0.458) and reach full opacity at frame 47.
  if (t > 0.45f) {
    float a = std::min(1.0f, (t - 0.45f) / 0.2f);
    img.draw(words.end, (kW - words.end.width()) / 2, 300, a);
    img.draw(words.thanks, (kW - words.thanks.width()) / 2, 480, a);
  }
  // Fade in from and out to black.
  float fade = std::min(1.0f, std::min(t / 0.12f, (1 - t) / 0.12f));
  // fade is the picture's opacity over black: 0 at frame 0, full from frame 9 to 63, and about
  // 0.12 at the last frame, 71.
  Image out(kW, kH);
  out.fill(colors::black);
  out.draw(img, 0, 0, fade);
  return out;
}

// Runs ffmpeg (no shell) with the raw frames on its standard input.
void encode(const std::vector<uint8_t>& rgb, const std::string& target) {
  std::string size = std::to_string(kW) + "x" + std::to_string(kH);
  std::string rate = std::to_string(kFps);
  // ffmpeg applies options to the file named after them, so the first -pix_fmt describes the raw
  // input and the second the encoded output. One thread and the bitexact flags keep the output
  // repeatable, so an unchanged film is not rewritten on the next run.
  std::vector<std::string> args = {"ffmpeg",     "-loglevel",
                                   "error",      "-y",
                                   "-f",         "rawvideo",
                                   "-pix_fmt",   "rgb24",
                                   "-s",         size,
                                   "-r",         rate,
                                   "-i",         "-",
                                   "-an",        "-c:v",
                                   "libx264",    "-preset",
                                   "veryfast",   "-crf",
                                   "24",         "-pix_fmt",
                                   "yuv420p",    "-threads",
                                   "1",          "-x264-params",
                                   "threads=1",  "-fflags",
                                   "+bitexact",  "-flags:v",
                                   "+bitexact",  "-map_metadata",
                                   "-1",         "-movflags",
                                   "+faststart", target};
  // argv points into the strings of args, so args must stay unchanged until the spawn. The closing
  // null marks the end of the list.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipefd[2];
  if (pipe(pipefd) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[0], 0);
  // The child must not hold the write end, or it would never see the end of its own input.
  posix_spawn_file_actions_addclose(&actions, pipefd[1]);
  pid_t pid;
  // posix_spawnp returns the error number itself, with 0 for success.
  int rc = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipefd[0]);
  if (rc != 0) {
    close(pipefd[1]);
    throw std::runtime_error("cannot run ffmpeg (install Debian's ffmpeg package)");
  }
  size_t done = 0;
  while (done < rgb.size()) {
    // A pipe may take only part of the data, so done tracks how far the frames have got.
    ssize_t n = write(pipefd[1], rgb.data() + done, rgb.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Closing the write end tells ffmpeg that the frames are over. It must come before waitpid, or
  // both processes would wait for each other.
  close(pipefd[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (done < rgb.size() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("ffmpeg failed to encode the cutscene");
}

}  // namespace

void addVideoAssets(std::vector<AssetSpec>& out) {
  AssetSpec s;
  s.library = "default";
  s.file = "videos/CutsceneFinal.mp4";
  s.kind = AssetKind::Video;
  s.minSeconds = 2;
  s.maxSeconds = 4;
  s.cost = 20;
  std::string path = s.relativePath();
  // Runs later, when the generator reaches this entry, so it captures the path by value.
  s.produce = [path](const GenContext&) {
    CityStyle style;
    style.seed = 90;
    Image city = cityScene(kW, kH, style);
    Titles words = titles();
    std::vector<uint8_t> rgb;
    // 1280 x 720 x 3 bytes is 2,764,800 per frame, about 199 MB for the film, reserved at once to
    // avoid copying while it grows.
    rgb.reserve(static_cast<size_t>(kW) * kH * 3 * kFrames);
    for (int f = 0; f < kFrames; ++f) {
      std::vector<uint8_t> px = frame(f, city, words).toRgb8(colors::black);
      rgb.insert(rgb.end(), px.begin(), px.end());
    }
    // mkstemp writes the chosen name over the X characters, so this must be a writable array.
    char name[] = "/tmp/vexa-cutscene-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    // ffmpeg picks the container from the extension, as no output format is passed.
    std::string target = std::string(name) + ".mp4";
    std::filesystem::remove(name);
    encode(rgb, target);
    std::ifstream in(target, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::filesystem::remove(target);
    return std::vector<OutputFile>{{path, std::move(bytes)}};
  };
  out.push_back(std::move(s));
}

}  // namespace assetgen
