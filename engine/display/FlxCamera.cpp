#include "display/FlxCamera.h"

#include "core/FlxG.h"

std::vector<std::shared_ptr<FlxCamera>> FlxCamera::defaultCameras;
double FlxCamera::defaultZoom = 1;

FlxCamera::FlxCamera(double x_, double y_, int w, int h, double zoom)
    : x(x_), y(y_), width(w > 0 ? w : FlxG::width), height(h > 0 ? h : FlxG::height) {
  setZoom(zoom);
  initialZoom = zoom_;
}

void FlxCamera::setZoom(double zoom) { zoom_ = zoom == 0 ? defaultZoom : zoom; }

void FlxCamera::fill(unsigned int, bool, double) {}
