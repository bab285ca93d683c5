/*
 * Keeps one bounded number in step with a text field and two buttons. Buttons come in through
 * stepBy() and typing through typed(); both store the value with setValue(), which clamps it, and
 * only then send events, so listeners read the new value. The inner widgets do not broadcast, so
 * the stepper speaks for them. refreshField() leaves a focused field alone, and update() catches
 * up once the focus has gone.
 */
#include "ui/FlxUINumericStepper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "ui/FlxUI.h"
#include "util/FloatText.h"
#include "util/StringUtil.h"

namespace {

// The number the text starts with, if it starts with one ("12abc" is 12).
std::optional<double> leadingNumber(const std::string& text) {
  // std::from_chars accepts a minus sign but no plus, so "+5" needs its sign removed.
  std::string_view s = text;
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // "inf" and "nan" parse without error, hence the test for a finite value.
  if (error != std::errc() || end == s.data() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

FlxUINumericStepper::FlxUINumericStepper(double x_, double y_, double step_, double defaultValue,
                                         double min, double max, int decimals)
    : FlxSpriteGroup(x_, y_), step(step_), min_(min), max_(max), decimals_(decimals) {
  field_ = std::make_shared<FlxUIInputText>(0, 0, FIELD_WIDTH, "", 8);
  field_->broadcastToFlxUI = false;
  field_->callback = [this](const std::string& text, const std::string& action) {
    typed(text, action);
  };
  int side = static_cast<int>(field_->height) + 2;
  // Reads the public `step` at the click, so a later change to it takes effect.
  plus_ = std::make_shared<FlxUIButton>(FIELD_WIDTH + 1, -1, "", [this] { stepBy(step); });
  minus_ = std::make_shared<FlxUIButton>(FIELD_WIDTH + 1 + side, -1, "", [this] { stepBy(-step); });
  for (auto* button : {plus_.get(), minus_.get()}) {
    button->broadcastToFlxUI = false;
    button->resize(side, side);
  }
  plus_->setLook(WidgetLook::Style::BUTTON, WidgetLook::Icon::PLUS);
  minus_->setLook(WidgetLook::Style::BUTTON, WidgetLook::Icon::MINUS);
  add(field_);
  add(plus_);
  add(minus_);
  setValue(defaultValue);
}

void FlxUINumericStepper::setValue(double value) {
  // NaN fails every comparison and would pass through both bounds into value_.
  if (std::isnan(value)) return;
  // As the framework bounds a value: the minimum first, then the maximum.
  value_ = std::min(std::max(value, min_), max_);
  refreshField();
}

void FlxUINumericStepper::setMin(double min) {
  min_ = min;
  setValue(value_);
}

void FlxUINumericStepper::setMax(double max) {
  max_ = max;
  setValue(value_);
}

void FlxUINumericStepper::setDecimals(int decimals) {
  decimals_ = std::max(0, decimals);
  refreshField();
}

std::string FlxUINumericStepper::displayText(double value) const {
  double mult = std::pow(10.0, decimals_);
  double shown = std::floor(value * mult + 0.5) / mult;
  if (!std::isfinite(shown)) shown = value;
  if (shown == 0) shown = 0;  // no "-0"
  return vexa::floatToText(shown);
}

void FlxUINumericStepper::refreshField() {
  if (field_ && !field_->hasFocus()) field_->setText(displayText(value_));
}

void FlxUINumericStepper::stepBy(double amount) {
  setValue(value_ + amount);
  send("click_numeric_stepper");
  send("change_numeric_stepper");
}

// The value is clamped at once but the field keeps what was typed: "5" with a minimum of 10 stores
// 10 and still reads "5" until the focus goes or ENTER is pressed.
void FlxUINumericStepper::typed(const std::string& text, const std::string& action) {
  if (action == "enter") {
    // Set directly, since refreshField() does nothing while the field has the focus.
    field_->setText(displayText(value_));
    field_->setCaretIndex(static_cast<int>(field_->getText().size()));
    return;
  }
  std::string trimmed = vexa::trim(text);
  double typedValue = min_;
  if (!trimmed.empty()) {
    auto number = leadingNumber(trimmed);
    if (!number || trimmed.back() == '.') return;
    typedValue = *number;
  }
  setValue(typedValue);
  send("edit_numeric_stepper");
  send("change_numeric_stepper");
}

void FlxUINumericStepper::send(const std::string& event) {
  if (broadcastToFlxUI) FlxUI::event(event, this, std::any(value_), params);
}

void FlxUINumericStepper::update(double elapsed) {
  FlxSpriteGroup::update(elapsed);
  bool focus = field_->hasFocus();
  // The focus can end without the stepper being told, so it is compared with the previous step
  // after the children have updated.
  if (fieldHadFocus_ && !focus) refreshField();
  fieldHadFocus_ = focus;
}
