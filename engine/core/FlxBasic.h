#pragma once
// The root of every game object: the four life flags, update/draw/destroy,
// the cameras it draws on and its table of numeric fields.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/FieldTable.h"

class FlxCamera;

class FlxBasic : public std::enable_shared_from_this<FlxBasic> {
 public:
  FlxBasic();
  virtual ~FlxBasic();
  FlxBasic(const FlxBasic&) = delete;
  FlxBasic& operator=(const FlxBasic&) = delete;

  int ID;
  bool active = true;
  bool visible = true;
  bool alive = true;
  bool exists = true;

  virtual void update(double elapsed);
  virtual void draw();
  // Releases what the object holds and marks it gone; nothing uses it after.
  virtual void destroy();
  virtual void kill();
  virtual void revive();
  bool destroyed() const { return destroyed_; }

  // The cameras the object draws on: its own list when one was set,
  // otherwise the current default cameras.
  const std::vector<std::shared_ptr<FlxCamera>>& getCameras() const;
  virtual void setCameras(std::vector<std::shared_ptr<FlxCamera>> cams);
  void clearCameras();
  bool hasOwnCameras() const { return cameras_.has_value(); }
  std::shared_ptr<FlxCamera> getCamera() const;

  // Visits the direct members of a group (nothing for a plain object).
  virtual void forEachMember(const std::function<void(const FlxBasic&)>& /*fn*/) const {}

  // Numeric fields by name, for tweens and scripts.
  virtual const FieldTable& fields() const;
  std::optional<double> getField(std::string_view name) const;
  bool setField(std::string_view name, double value);

 protected:
  bool destroyed_ = false;
  std::optional<std::vector<std::shared_ptr<FlxCamera>>> cameras_;
};

using FlxBasicPtr = std::shared_ptr<FlxBasic>;
