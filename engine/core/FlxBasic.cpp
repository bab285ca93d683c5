/*
 * Gives game objects their IDs, life flags, camera list and numeric access by name. The flags are
 * only stored here; it is the code that walks the objects, such as a group, that tests them before
 * updating or drawing.
 */
#include "core/FlxBasic.h"

#include <atomic>

#include "display/FlxCamera.h"

namespace {
// Atomic, so objects constructed on different threads still get distinct IDs.
std::atomic<int> nextId{0};
}

FlxBasic::FlxBasic() : ID(nextId++) {}
FlxBasic::~FlxBasic() = default;

void FlxBasic::update(double) {}
void FlxBasic::draw() {}

void FlxBasic::destroy() {
  exists = false;
  destroyed_ = true;
  cameras_.reset();
}

void FlxBasic::kill() {
  alive = false;
  exists = false;
}

void FlxBasic::revive() {
  alive = true;
  exists = true;
}

// A list that was set but is empty still counts as the object's own: it then has no camera,
// instead of falling back to the defaults.
const std::vector<std::shared_ptr<FlxCamera>>& FlxBasic::getCameras() const {
  return cameras_ ? *cameras_ : FlxCamera::defaultCameras;
}

void FlxBasic::setCameras(std::vector<std::shared_ptr<FlxCamera>> cams) {
  cameras_ = std::move(cams);
}

void FlxBasic::clearCameras() {
  cameras_.reset();
}

std::shared_ptr<FlxCamera> FlxBasic::getCamera() const {
  const auto& cams = getCameras();
  return cams.empty() ? nullptr : cams.front();
}

const FieldTable& FlxBasic::fields() const {
  static const FieldTable table(
      nullptr, {
                   VEXA_FIELD_WITH(FlxBasic, "visible", o.visible ? 1 : 0, o.visible = v != 0),
                   VEXA_FIELD_WITH(FlxBasic, "active", o.active ? 1 : 0, o.active = v != 0),
               });
  return table;
}

std::optional<double> FlxBasic::getField(std::string_view name) const {
  const FieldAccess* f = fields().find(name);
  if (!f || !f->get) return std::nullopt;
  return f->get(*this);
}

// fields() is virtual, so the search starts at the table of the object's real class; false means
// no such name or no setter.
bool FlxBasic::setField(std::string_view name, double value) {
  const FieldAccess* f = fields().find(name);
  if (!f || !f->set) return false;
  f->set(*this, value);
  return true;
}
