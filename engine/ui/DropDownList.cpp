/*
 * Builds a fixed set of rows once and then scrolls by changing which entries their labels show;
 * the row sprites themselves are not moved between rows. `build` must run before the first update,
 * because the panel and rows do not exist until then. Each update follows the menu, finds the row
 * under the pointer and turns a press and release on the same row into a scroll or a choice. The
 * menu is held weakly and owns the entries, so the methods that need them give up when it is gone.
 */
#include "ui/DropDownList.h"

#include <algorithm>

#include "core/FlxG.h"
#include "display/FlxText.h"
#include "ui/FlxUI.h"
#include "ui/FlxUIDropDownMenu.h"
#include "ui/WidgetLook.h"

namespace {
constexpr int ROW = FlxUIDropDownMenu::ROW_HEIGHT;
constexpr int WIDTH = FlxUIDropDownMenu::WIDTH;
}  // namespace

DropDownList::DropDownList(std::weak_ptr<FlxUIDropDownMenu> menu)
    : FlxSpriteGroup(0, 0), menu_(std::move(menu)) {}

void DropDownList::build(int rows, bool upward) {
  auto menu = menu_.lock();
  if (!menu) return;
  upward_ = upward;
  const int entries = static_cast<int>(menu->getData().size());
  // With 10 entries and 5 rows the list scrolls: rows 0 and 4 become arrows and rows 1 to 3 show
  // entries.
  scrolls_ = rows < entries;
  panel_ = std::make_shared<FlxSprite>();
  panel_->loadGraphic(WidgetLook::box(WIDTH, rows * ROW + 1, WidgetLook::PAPER, 0xFF808080));
  add(panel_);
  for (int i = 0; i < rows; ++i) {
    Row row;
    row.area = std::make_shared<FlxSprite>(1, rowY(i));
    row.area->makeGraphic(WIDTH - 2, ROW - 1, WidgetLook::HIGHLIGHT);
    // The area starts hidden as a highlight but still serves as the hit area, since
    // `rowUnderMouse` does not ask whether it is visible.
    row.area->visible = false;
    add(row.area);
    bool arrowRow = scrolls_ && (i == 0 || i == rows - 1);
    if (arrowRow) {
      row.arrow = std::make_shared<FlxSprite>(1, rowY(i));
      row.arrow->loadGraphic(WidgetLook::buttonFrames(WIDTH - 2, ROW - 1, WidgetLook::Style::BUTTON,
                                                      i == 0 ? WidgetLook::Icon::ARROW_UP
                                                             : WidgetLook::Icon::ARROW_DOWN),
                             true, WIDTH - 2, ROW - 1);
      add(row.arrow);
    } else {
      row.label = std::make_shared<FlxText>(3, rowY(i) + 3, 0, "", 8);
      row.label->setColor(0xFF000000);
      row.label->clipRect = FlxRect(0, 0, WIDTH - 6, ROW);
      add(row.label);
    }
    rows_.push_back(row);
  }
  // Both calls depend on the row count, so they come after the loop has filled `rows_`.
  follow(*menu);
  refreshLabels();
}

// The extra 1 leaves room for the panel's top edge, which is why the panel is one pixel taller
// than its rows.
double DropDownList::rowY(int row) const {
  return 1 + row * ROW;
}

int DropDownList::entryAt(int row) const {
  if (row < 0 || row >= rowCount()) return -1;
  if (scrolls_ && (row == 0 || row == rowCount() - 1)) return -1;
  // The upper arrow takes row 0, so entries start at row 1 when scrolling. With `first_` at 4, row
  // 1 shows entry 4 and row 2 entry 5.
  int entry = first_ + row - (scrolls_ ? 1 : 0);
  auto menu = menu_.lock();
  if (!menu || entry >= static_cast<int>(menu->getData().size())) return -1;
  return entry;
}

void DropDownList::scrollTo(int first) {
  auto menu = menu_.lock();
  if (!menu) return;
  // Ten entries in five rows leave three shown, so the last start is 7 and a request for 9 becomes
  // 7. The lower bound of 0 keeps the limits given to clamp in order.
  int shown = scrolls_ ? rowCount() - 2 : rowCount();
  int last = std::max(0, static_cast<int>(menu->getData().size()) - shown);
  first_ = std::clamp(first, 0, last);
  refreshLabels();
}

void DropDownList::refreshLabels() {
  auto menu = menu_.lock();
  if (!menu) return;
  for (int i = 0; i < rowCount(); ++i) {
    if (!rows_[i].label) continue;
    int entry = entryAt(i);
    rows_[i].label->setText(entry >= 0 ? menu->getData()[entry].label : std::string());
  }
}

void DropDownList::follow(const FlxUIDropDownMenu& menu) {
  double height = rowCount() * ROW + 1;
  scrollFactor = menu.scrollFactor;
  if (menu.hasOwnCameras()) setCameras(menu.getCameras());
  // An upward list ends at the header's top edge; a downward one starts one row below it.
  setPosition(menu.x, upward_ ? menu.y - height : menu.y + ROW);
}

int DropDownList::rowUnderMouse() const {
  for (int i = 0; i < rowCount(); ++i)
    if (FlxUI::mouseOverlaps(*rows_[i].area)) return i;
  return -1;
}

void DropDownList::update(double elapsed) {
  auto menu = menu_.lock();
  if (!menu) return;
  // The menu sets the flag in its own update and it is cleared here, so one step without the menu
  // closes the list. Closing destroys the list, hence the immediate return.
  if (!menuSeen) {
    menu->close();
    return;
  }
  menuSeen = false;
  follow(*menu);
  FlxSpriteGroup::update(elapsed);

  const FlxMouse& mouse = FlxG::mouse;
  // Read after `follow`, so the test uses the rows' current places.
  hovered_ = rowUnderMouse();
  bool overPanel = FlxUI::mouseOverlaps(*panel_);
  if (mouse.justPressed()) {
    // A press on the header is left to the menu, which closes the list on a click there.
    if (!overPanel && !menu->mouseOverHeader()) {
      menu->close();
      return;
    }
    pressed_ = hovered_;
  }
  if (mouse.justReleased()) {
    int row = pressed_;
    // Cleared before any return, so a press is used up by its release. Pressing row 2 and
    // releasing over row 3 does nothing.
    pressed_ = -1;
    if (row < 0 || row != hovered_) return;
    if (scrolls_ && row == 0) {
      scrollTo(first_ - 1);
    } else if (scrolls_ && row == rowCount() - 1) {
      scrollTo(first_ + 1);
    } else if (entryAt(row) >= 0) {
      menu->choose(entryAt(row));  // closes the list: nothing of it is used after
      return;
    }
  }
}

void DropDownList::draw() {
  sync();
  for (int i = 0; i < rowCount(); ++i) {
    Row& row = rows_[i];
    // A pressed row stays lit when the pointer slides off it. Arrow rows show this by frame: 0
    // plain, 1 hovered, 2 pressed.
    bool lit = i == hovered_ || i == pressed_;
    row.area->visible = lit && !row.arrow;
    if (row.label) row.label->setColor(lit ? 0xFFFFFFFF : 0xFF000000);
    if (row.arrow) row.arrow->showFrame(lit ? (i == pressed_ ? 2 : 1) : 0);
  }
  drawChildren();
}
