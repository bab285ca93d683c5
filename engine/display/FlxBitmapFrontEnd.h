#pragma once
// FlxG::bitmap: the graphics cache (filled in by the graphics layer).
class FlxBitmapFrontEnd {
 public:
  // Drops cached graphics that are neither persistent nor in use.
  void clearUnused() {}
  void reset() {}
};
