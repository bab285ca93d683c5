#pragma once
// A check box with a label on its right. Box and label together are the
// click area. A click runs, in order: `checked` flips, the callback, the
// event "click_check_box" (data: the new state), then the click area's own
// "click_button". Setting `checked` from code raises nothing. A hidden box
// ignores the mouse.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxBitmapFrontEnd.h"
#include "display/FlxSpriteGroup.h"
#include "ui/FlxUIButton.h"

class FlxUICheckBox : public FlxSpriteGroup {
 public:
  static constexpr int BOX_SIZE = 16;

  // `box` and `check` replace the default pictures when given.
  FlxUICheckBox(double x = 0, double y = 0, const FlxGraphicAsset& box = std::string(),
                const FlxGraphicAsset& check = std::string(), const std::string& label = "",
                int labelW = 100, std::vector<std::any> params = {},
                std::function<void()> callback = nullptr);

  std::string name;
  std::vector<std::any> params;
  bool broadcastToFlxUI = true;
  std::function<void()> callback;

  bool getChecked() const { return checked_; }
  void setChecked(bool checked);
  const std::shared_ptr<FlxText>& getLabel() const { return label_; }
  std::string getText() const { return label_->getText(); }
  void setText(const std::string& text) { label_->setText(text); }

  const std::shared_ptr<FlxSprite>& box() const { return box_; }
  const std::shared_ptr<FlxSprite>& mark() const { return mark_; }
  const std::shared_ptr<FlxUIButton>& button() const { return button_; }

  void draw() override;
  void destroy() override;

 private:
  void onClick();

  bool checked_ = false;
  std::shared_ptr<FlxSprite> box_;
  std::shared_ptr<FlxSprite> mark_;
  std::shared_ptr<FlxText> label_;
  std::shared_ptr<FlxUIButton> button_;
};

using FlxUICheckBoxPtr = std::shared_ptr<FlxUICheckBox>;
