#pragma once
// A dialogue box on a plain screen, stepped at 60 frames per second over
// the built asset tree (or a tree of the test's own), with player 1's
// controls bound and finishThing counted.
#include <memory>
#include <string>
#include <vector>

#include "AssetTree.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "dialogue/DialogueBox.h"
#include "harness/Harness.h"
#include "sound/FlxSound.h"

namespace dialogue_test {

constexpr double kFrame = 1.0 / 60;

inline Harness::Options sixtyFps(std::optional<std::filesystem::path> root = std::nullopt) {
  Harness::Options o;
  o.frameSeconds = kFrame;
  o.assetRoot = std::move(root);
  return o;
}

struct BoxHost {
  // Over the built asset tree, or over `tree` with its default, shared and
  // dialogue libraries.
  explicit BoxHost(testing_support::AssetTree* tree = nullptr)
      : h(sixtyFps(tree ? std::optional(tree->root()) : std::nullopt)) {
    // Each test starts without a current music.
    savedMusic = std::move(FlxG::sound.music);
    savedVolume = FlxG::sound.getVolume();
    savedMuted = FlxG::sound.muted;
    if (tree)
      tree->install({"default", "shared", "dialogue"});
    else
      h.loadLibraries({"default", "shared", "dialogue"});
    PlayerSettings::init();
    PlayerSettings::player1->controls->loadKeyBinds();
    h.start<FlxState>();
    h.step();
  }
  ~BoxHost() {
    PlayerSettings::reset();
    if (FlxG::sound.music) FlxG::sound.music->stop();
    FlxG::sound.music = std::move(savedMusic);
    FlxG::sound.setVolume(savedVolume);
    FlxG::sound.muted = savedMuted;
  }
  BoxHost(const BoxHost&) = delete;
  BoxHost& operator=(const BoxHost&) = delete;

  // A box made now (its advance lock starts) and put on the screen.
  std::shared_ptr<DialogueBox> show(std::vector<std::string> lines,
                                    const std::string& song = "Hopscotch") {
    auto box = make(std::move(lines), song);
    FlxG::state->add(box);
    return box;
  }
  std::shared_ptr<DialogueBox> make(std::vector<std::string> lines,
                                    const std::string& song = "Hopscotch") {
    auto box = std::make_shared<DialogueBox>(false, std::move(lines), song);
    box->finishThing = [this] { ++finished; };
    return box;
  }
  // Steps until the first line is shown.
  void open(const DialogueBox& box) {
    ASSERT_TRUE(h.stepUntil([&] { return box.dialogueStarted; }, 120));
  }
  // Shows the box and waits out its opening and its 0.5 s advance lock.
  std::shared_ptr<DialogueBox> ready(std::vector<std::string> lines,
                                     const std::string& song = "Hopscotch") {
    auto box = show(std::move(lines), song);
    open(*box);
    h.stepUntil([&] { return box->canAdvance; }, 60);
    return box;
  }
  // A key down for one frame, then the re-lock waited out.
  void advance(int key = 65 /* A */) {
    h.tap(key);
    h.stepSeconds(0.2);
  }
  // The sounds of FlxG::sound.list loaded from a file whose name ends so.
  std::vector<std::shared_ptr<FlxSound>> soundsOf(const std::string& fileEnd) const {
    std::vector<std::shared_ptr<FlxSound>> found;
    for (const auto& s : FlxG::sound.list.members) {
      const std::string id = s ? s->assetId() : "";
      if (s && s->exists && id.size() >= fileEnd.size() &&
          id.compare(id.size() - fileEnd.size(), fileEnd.size(), fileEnd) == 0)
        found.push_back(s);
    }
    return found;
  }

  Harness h;
  // The current music, volume and mute outlive a game: each test puts them back.
  std::shared_ptr<FlxSound> savedMusic;
  double savedVolume = 1;
  bool savedMuted = false;
  int finished = 0;
};

}  // namespace dialogue_test
