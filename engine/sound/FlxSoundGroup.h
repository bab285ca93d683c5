#pragma once
// A set of sounds sharing one volume factor (the front end keeps one for
// music and one for effects).
#include <memory>
#include <vector>

class FlxSound;

class FlxSoundGroup : public std::enable_shared_from_this<FlxSoundGroup> {
 public:
  explicit FlxSoundGroup(double volume = 1) : volume_(volume) {}

  // A sound belongs to one group at a time; adding moves it here.
  bool add(const std::shared_ptr<FlxSound>& sound);
  bool remove(const std::shared_ptr<FlxSound>& sound);
  void pause();
  void resume();

  double getVolume() const { return volume_; }
  void setVolume(double volume);
  std::vector<std::shared_ptr<FlxSound>> sounds() const;

 private:
  std::vector<std::weak_ptr<FlxSound>> sounds_;
  double volume_;
};
