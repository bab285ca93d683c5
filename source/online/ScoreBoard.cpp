/*
 * Posts a score through the core, or does nothing once that is gone.
 */
#include "online/ScoreBoard.h"

#include "online/NGLite.h"

namespace online {

void ScoreBoard::postScore(int value, const std::string& tag) {
  if (auto core = core_.lock()) core->calls.scoreBoard.postScore(id, value, tag)->send();
}

}  // namespace online
