/*
 * Shows the selected entry in a header and opens a separate list object for choosing another. The
 * list is added to the innermost screen's members, not to this group, so `close` has to take it
 * out again. While it is open this menu holds the mouse, and its update marks the list as seen. A
 * choice updates the header, closes the list, runs the callback and then sends the event.
 */
#include "ui/FlxUIDropDownMenu.h"

#include <algorithm>
#include <cmath>

#include "core/FlxG.h"
#include "core/FlxSubState.h"
#include "display/FlxText.h"
#include "ui/DropDownList.h"
#include "ui/FlxUI.h"
#include "ui/WidgetLook.h"

namespace {

// The screen whose members the open list joins: the innermost one, where
// the widgets that take input are.
FlxState* innermostScreen() {
  FlxState* screen = FlxG::state.get();
  while (screen && screen->subState) screen = screen->subState.get();
  return screen;
}

}  // namespace

FlxUIDropDownMenu::FlxUIDropDownMenu(double x_, double y_, std::vector<StrNameLabel> dataList,
                                     std::function<void(const std::string&)> callback_)
    : FlxSpriteGroup(x_, y_), callback(std::move(callback_)) {
  header_ = std::make_shared<FlxSprite>();
  header_->loadGraphic(WidgetLook::box(WIDTH, ROW_HEIGHT, WidgetLook::PAPER, 0xFF808080));
  arrow_ = std::make_shared<FlxSprite>(WIDTH - ROW_HEIGHT, 0);
  arrow_->loadGraphic(WidgetLook::buttonFrames(ROW_HEIGHT, ROW_HEIGHT, WidgetLook::Style::BUTTON,
                                               WidgetLook::Icon::ARROW_DOWN),
                      true, ROW_HEIGHT, ROW_HEIGHT);
  headerText_ = std::make_shared<FlxText>(2, 4, 0, "", 8);
  headerText_->setColor(0xFF000000);
  add(header_);
  add(arrow_);
  add(headerText_);
  // Last, because it writes to the header text made above.
  setData(std::move(dataList));
}

std::vector<StrNameLabel> FlxUIDropDownMenu::makeStrIdLabelArray(
    const std::vector<std::string>& strings, bool useIndexID) {
  std::vector<StrNameLabel> entries;
  entries.reserve(strings.size());
  // For "Easy" and "Hard" the ids are "0" and "1" with `useIndexID`, otherwise the strings
  // themselves.
  for (size_t i = 0; i < strings.size(); ++i)
    entries.push_back({useIndexID ? std::to_string(i) : strings[i], strings[i]});
  return entries;
}

void FlxUIDropDownMenu::setData(std::vector<StrNameLabel> dataList) {
  // An open list was laid out for the old entries, so it goes before they are replaced.
  if (isOpen()) close();
  data_ = std::move(dataList);
  // -1 stands for no selection, and the getters then return an empty string.
  selected_ = data_.empty() ? -1 : 0;
  showSelection();
}

std::string FlxUIDropDownMenu::getSelectedId() const {
  return selected_ >= 0 ? data_[selected_].name : std::string();
}

std::string FlxUIDropDownMenu::getSelectedLabel() const {
  return selected_ >= 0 ? data_[selected_].label : std::string();
}

// An unknown id leaves the selection alone, and among duplicates the first wins. No callback or
// event is raised.
void FlxUIDropDownMenu::setSelectedId(const std::string& id) {
  auto it = std::find_if(data_.begin(), data_.end(), [&](const auto& e) { return e.name == id; });
  if (it == data_.end()) return;
  selected_ = static_cast<int>(it - data_.begin());
  showSelection();
}

void FlxUIDropDownMenu::setSelectedLabel(const std::string& label) {
  auto it =
      std::find_if(data_.begin(), data_.end(), [&](const auto& e) { return e.label == label; });
  if (it == data_.end()) return;
  selected_ = static_cast<int>(it - data_.begin());
  showSelection();
}

void FlxUIDropDownMenu::showSelection() {
  headerText_->setText(getSelectedLabel());
  // A label wider than the header is cut where the arrow begins.
  headerText_->clipRect = FlxRect(0, 0, WIDTH - ROW_HEIGHT - 2, ROW_HEIGHT);
}

bool FlxUIDropDownMenu::mouseOverHeader() const {
  return header_ && FlxUI::mouseOverlaps(*header_);
}

void FlxUIDropDownMenu::open() {
  // Without entries there is nothing to open, so the code below can count on at least one.
  if (isOpen() || data_.empty()) return;
  FlxState* host = innermostScreen();
  if (!host) return;
  // Rows that fit between the header and the edge of the game view, on the
  // side the entries go.
  const int n = static_cast<int>(data_.size());
  double top = header_->getScreenPosition(getCamera().get()).y;
  double below = FlxG::height - (top + ROW_HEIGHT);
  double above = top;
  bool upward = false;
  switch (dropDirection) {
    case DropDirection::Up:
      upward = true;
      break;
    case DropDirection::Down:
      break;
    case DropDirection::Automatic:
      // Upward needs both too little room below and more room above. With rows of 20, a view 480
      // high, a top of 400 and 10 entries, 400 + 220 passes 480 and 400 exceeds 60, so the list
      // opens upward.
      upward = top + (n + 1) * ROW_HEIGHT > FlxG::height && above > below;
      break;
  }
  int room = static_cast<int>(std::floor((upward ? above : below) / ROW_HEIGHT));
  // At least three rows are asked for, since a scrolling list spends two on arrows and needs one
  // for an entry. The number of entries is still the upper limit.
  int rows = std::min(n, std::max(room, 3));
  list_ = std::make_shared<DropDownList>(
      std::static_pointer_cast<FlxUIDropDownMenu>(shared_from_this()));
  list_->build(rows, upward);
  // A scrolling list starts one entry before the selected one. For selection 0 this asks for -1,
  // which `scrollTo` raises to 0.
  list_->scrollTo(selected_ - (rows < n ? 1 : 0));
  // The list may be updated before this menu's next update and would close itself if it were not
  // marked.
  list_->menuSeen = true;
  // The list goes after everything on the screen (not into an empty slot),
  // so it is drawn on top.
  host->members.push_back(list_);
  listHost_ = std::static_pointer_cast<FlxState>(host->shared_from_this());
  FlxUI::takeMouse(shared_from_this());
}

void FlxUIDropDownMenu::close() {
  if (!list_) return;
  // Emptying `list_` first makes a nested call return at once, while the local pointer keeps the
  // list alive until the end of this method.
  auto list = std::move(list_);
  list_ = nullptr;
  if (auto host = listHost_.lock()) {
    auto& members = host->members;
    auto it = std::find(members.begin(), members.end(), list);
    // The host may have dropped the list already, so not finding it is fine.
    if (it != members.end()) members.erase(it);
  }
  listHost_.reset();
  // A screen being destroyed may hold it still and destroy it itself.
  if (!list->destroyed()) list->destroy();
  FlxUI::releaseMouse(this);
  // Forgets a press still in progress on the header.
  headerPress_.reset();
}

void FlxUIDropDownMenu::choose(int index) {
  if (index < 0 || index >= static_cast<int>(data_.size())) return;
  selected_ = index;
  showSelection();
  close();
  // Copied, because the callback may call `setData` and replace the entries. The list is closed by
  // then, so the callback can also open it again.
  std::string id = data_[index].name;
  if (callback) callback(id);
  if (broadcastToFlxUI) FlxUI::event("click_dropdown", this, std::any(id), params);
}

void FlxUIDropDownMenu::update(double elapsed) {
  FlxSpriteGroup::update(elapsed);
  // Must happen on every update while the list is open, or the list closes itself.
  if (list_) list_->menuSeen = true;
  // This menu is the holder while its list is open, so its header still reacts and a second click
  // closes the list.
  bool over = visible && !FlxUI::mouseTakenFrom(this) && mouseOverHeader();
  PressTracker::Change change = headerPress_.update(over);
  arrow_->showFrame(static_cast<int>(headerPress_.status()));
  if (change.click) {
    if (isOpen())
      close();
    else
      open();
  }
}

void FlxUIDropDownMenu::destroy() {
  // The list belongs to the screen's members as well, so destroying the group alone would leave it
  // there.
  close();
  callback = nullptr;
  FlxSpriteGroup::destroy();
}
