#pragma once
// The open list of a drop-down menu. It stands in the screen's own member
// list, after everything else, so that it is drawn over the rest; the menu
// puts it there when it opens and takes it out when it closes. It follows
// the menu's place on every update and closes when the menu was not updated
// before it in the same step (the menu's tab was hidden).
#include <memory>
#include <vector>

#include "display/FlxSpriteGroup.h"

class FlxText;
class FlxUIDropDownMenu;

class DropDownList : public FlxSpriteGroup {
 public:
  explicit DropDownList(std::weak_ptr<FlxUIDropDownMenu> menu);

  // Lays out `rows` rows (arrow rows included when the entries do not all
  // fit) above or below the menu.
  void build(int rows, bool upward);
  // Moves the window of shown entries; kept within the list.
  void scrollTo(int first);
  int firstShown() const { return first_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  bool scrolls() const { return scrolls_; }
  bool upward() const { return upward_; }
  // The entry shown in row `row`; -1 for an arrow row or no entry.
  int entryAt(int row) const;
  // The row under the pointer, or -1.
  int rowUnderMouse() const;
  // Where row `row` sits, relative to the list.
  double rowY(int row) const;

  // Set by the menu on each of its updates.
  bool menuSeen = false;

  void update(double elapsed) override;
  void draw() override;

 private:
  struct Row {
    std::shared_ptr<FlxSprite> area;  // the highlight, also the hit area
    std::shared_ptr<FlxText> label;
    std::shared_ptr<FlxSprite> arrow;
  };
  void refreshLabels();
  void follow(const FlxUIDropDownMenu& menu);

  std::weak_ptr<FlxUIDropDownMenu> menu_;
  std::shared_ptr<FlxSprite> panel_;
  std::vector<Row> rows_;
  int first_ = 0;
  int hovered_ = -1;
  int pressed_ = -1;
  bool scrolls_ = false;
  bool upward_ = false;
};
