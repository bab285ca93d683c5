#pragma once
// A medal of the game as the service lists it.
#include <memory>
#include <string>

namespace online {

class NGLite;

// Held in a shared_ptr (the core's medal map), so answers can find it.
class Medal : public std::enable_shared_from_this<Medal> {
 public:
  Medal(std::weak_ptr<NGLite> core, int id, std::string name, bool unlocked)
      : id(id), name(std::move(name)), unlocked(unlocked), core_(std::move(core)) {}

  const int id;
  const std::string name;
  bool unlocked;

  // Asks the service to unlock it; `unlocked` turns true when it agrees.
  void sendUnlock();

 private:
  std::weak_ptr<NGLite> core_;
};

}  // namespace online
