/*
 * Asks the service to unlock a medal, through weak pointers so a pending answer doesn't keep the
 * medal alive.
 */
#include "online/Medal.h"

#include "online/NGLite.h"

namespace online {

void Medal::sendUnlock() {
  auto core = core_.lock();
  if (!core) return;
  core->calls.medal.unlock(id)
      ->addDataHandler([medal = weak_from_this()](const Call::Json&) {
        if (auto m = medal.lock()) m->unlocked = true;
      })
      .send();
}

}  // namespace online
