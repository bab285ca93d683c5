#pragma once
// A scoreboard of the game as the service lists it.
#include <memory>
#include <string>

namespace online {

class NGLite;

class ScoreBoard {
 public:
  ScoreBoard(std::weak_ptr<NGLite> core, int id, std::string name)
      : id(id), name(std::move(name)), core_(std::move(core)) {}

  const int id;
  const std::string name;

  void postScore(int value, const std::string& tag);

 private:
  std::weak_ptr<NGLite> core_;
};

}  // namespace online
