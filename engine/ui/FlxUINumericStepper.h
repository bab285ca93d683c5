#pragma once
// A number with a text field and + / - buttons. The value is kept within
// [min, max] on every set (and when the bounds move); `decimals` governs
// only what the field shows. A button adds or takes `step` and raises
// "click_numeric_stepper", then "change_numeric_stepper" (data: the value);
// typing a number raises "edit_numeric_stepper", then
// "change_numeric_stepper". An empty field stands for the minimum; text that
// holds no number yet (a lone "-" or a trailing ".") changes nothing. While
// the field has the focus its text stays as typed; it shows the value again
// when the focus goes or ENTER is pressed. A value set from code raises
// nothing.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxSpriteGroup.h"
#include "ui/FlxUIButton.h"
#include "ui/FlxUIInputText.h"

class FlxUINumericStepper : public FlxSpriteGroup {
 public:
  static constexpr int FIELD_WIDTH = 25;

  FlxUINumericStepper(double x = 0, double y = 0, double step = 1, double defaultValue = 0,
                      double min = -999, double max = 999, int decimals = 0);

  std::string name;
  std::vector<std::any> params;
  bool broadcastToFlxUI = true;
  double step = 1;

  double getValue() const { return value_; }
  void setValue(double value);
  double getMin() const { return min_; }
  void setMin(double min);
  double getMax() const { return max_; }
  void setMax(double max);
  int getDecimals() const { return decimals_; }
  void setDecimals(int decimals);

  // What the field shows for a value: rounded to `decimals` places, in the
  // shortest form (whole numbers without a point).
  std::string displayText(double value) const;

  const std::shared_ptr<FlxUIInputText>& text_field() const { return field_; }
  const std::shared_ptr<FlxUIButton>& button_plus() const { return plus_; }
  const std::shared_ptr<FlxUIButton>& button_minus() const { return minus_; }

  void update(double elapsed) override;

 private:
  void stepBy(double amount);
  void typed(const std::string& text, const std::string& action);
  void refreshField();
  void send(const std::string& event);

  double value_ = 0;
  double min_ = -999;
  double max_ = 999;
  int decimals_ = 0;
  bool fieldHadFocus_ = false;
  std::shared_ptr<FlxUIInputText> field_;
  std::shared_ptr<FlxUIButton> plus_;
  std::shared_ptr<FlxUIButton> minus_;
};

using FlxUINumericStepperPtr = std::shared_ptr<FlxUINumericStepper>;
