/*
 * Routes widget events to the innermost screen and keeps the single record of who holds the mouse.
 * The record is shared by all widgets and is weak, so it does not keep its holder alive.
 */
#include "ui/FlxUI.h"

#include "core/FlxG.h"
#include "core/FlxUIState.h"

std::weak_ptr<FlxBasic> FlxUI::mouseHolder_;

FlxUI::FlxUI(std::weak_ptr<FlxBasic> owner_) : owner(std::move(owner_)) {}

void FlxUI::event(const std::string& name, FlxBasic* sender, const std::any& data,
                  const std::vector<std::any>& params) {
  FlxState* screen = FlxG::state.get();
  if (!screen) return;
  while (screen->subState) screen = screen->subState.get();
  if (auto* ui = dynamic_cast<FlxUIState*>(screen)) {
    ui->getEvent(name, sender, data, params);
  } else if (auto* uiSub = dynamic_cast<FlxUISubState*>(screen)) {
    uiSub->getEvent(name, sender, data, params);
  }
}

void FlxUI::takeMouse(const std::shared_ptr<FlxBasic>& holder) {
  mouseHolder_ = holder;
}

void FlxUI::releaseMouse(const FlxBasic* holder) {
  // Only the current holder can let go; a late release from an earlier one changes nothing.
  if (mouseHolder_.lock().get() == holder) mouseHolder_.reset();
}

bool FlxUI::mouseTakenFrom(const FlxBasic* widget) {
  auto holder = mouseHolder_.lock();
  // An expired or destroyed holder no longer blocks the others.
  return holder && holder.get() != widget && !holder->destroyed();
}

bool FlxUI::mouseOverlaps(const FlxObject& object) {
  for (const auto& camera : object.getCameras()) {
    if (!camera) continue;
    // The pointer's world position differs by camera, so it is worked out for each one.
    if (object.overlapsPoint(FlxG::mouse.getWorldPosition(camera.get()), true, camera.get()))
      return true;
  }
  return false;
}

void FlxUI::resetStatics() {
  mouseHolder_.reset();
}
