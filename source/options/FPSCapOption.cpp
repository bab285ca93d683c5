/*
 * Steps the saved frame-rate cap with LEFT and RIGHT. Each step reads the save, works out a
 * bounded cap and hands it to store, which saves it and applies it to the running game.
 */
#include "options/FPSCapOption.h"

#include <algorithm>

#include "app/Application.h"
#include "core/FlxG.h"
#include "shell/Main.h"
#include "shell/TarnEngineData.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

namespace {
constexpr double kStep = 10;
constexpr int kLowest = TarnEngineData::MIN_FPS_CAP;
constexpr int kHighest = TarnEngineData::MAX_FPS_CAP;

// A bound or a jump is stored as an Int, a step of ten as a Float.
vexa::json::Value withinBounds(double cap) {
  // With bounds of 60 and 290, stepping up from 285 gives 295, stored as 290; stepping down from
  // 65 gives 55, stored as 60.
  if (cap <= kLowest) return kLowest;
  if (cap >= kHighest) return kHighest;
  return cap;
}

void store(const vexa::json::Value& cap) {
  FlxG::save.data["fpsCap"] = cap;
  if (auto main = Main::current()) main->setFPSCap(cap.get<double>());
}
}  // namespace

int FPSCapOption::refreshRate() {
  auto* app = Application::current;
  return app && app->hasWindow() ? app->window().refreshRate() : 0;
}

double FPSCapOption::cap() {
  const auto& saved = vexa::json::member(FlxG::save.data, "fpsCap");
  return saved.is_null() ? TarnEngineData::DEFAULT_FPS_CAP : vexa::json::toFloat(saved);
}

std::string FPSCapOption::getValue() {
  const double current = cap();
  const int refresh = refreshRate();
  return "Current FPS Cap: " + vexa::floatToText(current) +
         (refresh > 0 && current == refresh ? "Hz (Refresh Rate)" : "");
}

bool FPSCapOption::right() {
  store(withinBounds(cap() + kStep));
  return true;
}

bool FPSCapOption::left() {
  const double current = cap();
  if (current > kHighest) {
    store(kHighest);
  } else if (current <= kLowest) {
    // An unknown rate of 0 is clamped to 60, so the cap stays at the lowest; a 144 Hz display
    // gives 144.
    store(std::clamp(refreshRate(), kLowest, kHighest));
  } else {
    store(withinBounds(current - kStep));
  }
  return true;
}
