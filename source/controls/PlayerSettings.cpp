#include "controls/PlayerSettings.h"

#include <string>

#include "base/Log.h"
#include "core/FlxG.h"

std::shared_ptr<PlayerSettings> PlayerSettings::player1;
std::shared_ptr<PlayerSettings> PlayerSettings::player2;

namespace {

// Binds the default buttons of gamepad `id` to `player`, when that pad is
// there; a pad unplugged during start-up is passed over.
void bindDefaultGamepad(PlayerSettings& player, int id) {
  if (!FlxG::gamepads.getByID(id)) {
    trace("Unexpected null gamepad. id:", id);
    return;
  }
  player.controls->addDefaultGamepad(id);
}

}  // namespace

PlayerSettings::PlayerSettings(int id_, KeyboardScheme scheme)
    : id(id_), controls(std::make_shared<Controls>("player" + std::to_string(id_), scheme)) {}

void PlayerSettings::init() {
  if (!player1) player1 = std::make_shared<PlayerSettings>(0, KeyboardScheme::Solo());
  const int active = FlxG::gamepads.numActiveGamepads();
  if (active >= 1) bindDefaultGamepad(*player1, 0);
  if (active >= 2) {
    if (!player2) player2 = std::make_shared<PlayerSettings>(1, KeyboardScheme::None());
    bindDefaultGamepad(*player2, 1);
  }
}

void PlayerSettings::reset() {
  player1.reset();
  player2.reset();
}

void PlayerSettings::setKeyboardScheme(KeyboardScheme scheme) {
  controls->setKeyboardScheme(scheme, true);
}
