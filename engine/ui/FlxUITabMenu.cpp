/*
 * Links tabs and groups by name alone: selected_ holds the selected name, and the toggled tab and
 * the shown group are derived from it again on each update and draw. layout() sorts, sizes and
 * places the parts, while addGroup() adds a group at the back's corner. Both end by showing the
 * selection, which also reorders the members, because their order is the drawing order.
 */
#include "ui/FlxUITabMenu.h"

#include <algorithm>
#include <cmath>

#include "ui/FlxUIInputText.h"
#include "ui/WidgetLook.h"

FlxUITabMenu::FlxUITabMenu(std::shared_ptr<FlxSprite> back, std::vector<StrNameLabel> tabs,
                           bool stretchTabs)
    : FlxSpriteGroup(0, 0), back_(std::move(back)), stretch_(stretchTabs) {
  if (!back_) {
    ownBack_ = true;
    back_ = std::make_shared<FlxSprite>();
  }
  add(back_);
  for (const auto& def : tabs) {
    auto tab = std::make_shared<FlxUIButton>(0, 0, def.label);
    tab->name = def.name;
    tab->setLook(WidgetLook::Style::TAB);
    tab->label->setFormat("", 8, 0xFFFFFFFF, FlxTextAlign::CENTER, FlxTextBorderStyle::OUTLINE,
                          0xFF000000);
    // A tab that held a shared pointer to itself in its own callback would never be freed.
    std::weak_ptr<FlxUIButton> weakTab = tab;
    tab->onUp = [this, weakTab] {
      auto clicked = weakTab.lock();
      if (!clicked) return;
      // Selected before the event goes out, so listeners already see the new tab.
      setSelectedTabId(clicked->name);
      FlxUI::event("tab_menu_click", this, std::any(clicked->name), clicked->params);
    };
    tabs_.push_back(tab);
    add(tab);
  }
  layout();
}

void FlxUITabMenu::resize(double width, double height) {
  width_ = std::max(1.0, width);
  // Leaves the back at least one pixel of height below the tabs.
  height_ = std::max(static_cast<double>(TAB_HEIGHT) + 1, height);
  layout();
}

void FlxUITabMenu::layout() {
  sync();
  // Names compare as text, so "10" stands before "2"; tabs with equal names keep their order.
  std::stable_sort(tabs_.begin(), tabs_.end(),
                   [](const auto& a, const auto& b) { return a->name < b->name; });
  const int n = static_cast<int>(tabs_.size());
  const int total = static_cast<int>(std::floor(width_));
  // Stretched tabs fill the width exactly, the first ones taking the spare pixels: three tabs
  // across 200 get 67, 67 and 66. Otherwise each has the default button width, whatever the menu's
  // width.
  const int each = stretch_ && n > 0 ? total / n : FlxButton::DEFAULT_WIDTH;
  int leftover = stretch_ && n > 0 ? total - each * n : 0;
  double tx = 0;
  for (auto& tab : tabs_) {
    int w = each + (leftover > 0 ? 1 : 0);
    if (leftover > 0) --leftover;
    tab->resize(w, TAB_HEIGHT);
    tab->x = x + tx;
    tab->y = y;
    tx += w;
  }
  // Only the menu's own back is redrawn to size; one passed in keeps its graphic and is just
  // moved.
  if (ownBack_) {
    back_->loadGraphic(WidgetLook::box(total, static_cast<int>(height_) - TAB_HEIGHT,
                                       WidgetLook::PANEL, WidgetLook::PANEL_EDGE));
  }
  back_->x = x;
  // The back reaches two pixels up under the tabs, which lets the selected tab cover its top edge.
  back_->y = y + TAB_HEIGHT - 2;
  for (auto& group : groups_) group->setPosition(back_->x, back_->y);
  updateExtent();
  showSelection();
}

void FlxUITabMenu::addGroup(const std::shared_ptr<FlxUI>& group) {
  if (!group || std::find(groups_.begin(), groups_.end(), group) != groups_.end()) return;
  sync();
  groups_.push_back(group);
  add(group);
  group->setPosition(back_->x, back_->y);
  // The first group selects the first tab in name order, even if that is not the group's own tab,
  // and replaces an earlier selection.
  if (groups_.size() == 1)
    setSelectedTab(0);
  else
    showSelection();
}

std::shared_ptr<FlxUI> FlxUITabMenu::getTabGroup(const std::string& name) const {
  for (const auto& group : groups_)
    if (group->name == name) return group;
  return nullptr;
}

int FlxUITabMenu::getSelectedTab() const {
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i]->name == selected_) return static_cast<int>(i);
  return -1;
}

void FlxUITabMenu::setSelectedTab(int index) {
  setSelectedTabId(index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index]->name
                                                                        : std::string());
}

void FlxUITabMenu::setSelectedTabId(const std::string& name) {
  bool known =
      std::any_of(tabs_.begin(), tabs_.end(), [&](const auto& t) { return t->name == name; });
  std::string next = known ? name : std::string();
  // Selecting the current tab again leaves the focus as it is.
  if (next != selected_) FlxUIInputText::clearFocus();
  selected_ = next;
  showSelection();
}

void FlxUITabMenu::showSelection() {
  applySelection();
  arrange();
}

void FlxUITabMenu::applySelection() {
  // An empty selected_ means no selection, so it must not match a tab or group whose name is
  // empty.
  for (auto& tab : tabs_) tab->toggled = !selected_.empty() && tab->name == selected_;
  for (auto& group : groups_) {
    bool shown = !selected_.empty() && group->name == selected_ && visible;
    group->visible = shown;
    group->active = shown && active;
  }
}

void FlxUITabMenu::update(double elapsed) {
  sync();
  // Applied before the children update, so that a group just hidden or made inactive is set so
  // before its turn.
  applySelection();
  FlxSpriteGroup::update(elapsed);
}

void FlxUITabMenu::draw() {
  sync();
  applySelection();
  drawChildren();
}

void FlxUITabMenu::arrange() {
  // Drawn from the bottom: the other tabs, the back, the selected tab (over
  // the back's top edge), then the groups.
  std::vector<std::shared_ptr<FlxSprite>> order;
  for (auto& tab : tabs_)
    if (!tab->toggled) order.push_back(tab);
  order.push_back(back_);
  for (auto& tab : tabs_)
    if (tab->toggled) order.push_back(tab);
  for (auto& group : groups_) order.push_back(group);
  // Members that are neither tabs, back nor groups go on top; left out here, they would drop out
  // of the menu. Null slots are discarded.
  for (auto& member : members())
    if (member && std::find(order.begin(), order.end(), member) == order.end())
      order.push_back(member);
  members() = std::move(order);
}
