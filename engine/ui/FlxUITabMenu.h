#pragma once
// A panel with a row of tabs over a back, one widget group (FlxUI) per tab.
// Tabs stand and are indexed in the order of their names (sorted again at
// every layout); only the selected tab is toggled, and only the group whose
// name is the selected tab's is shown and updated. A click on a tab selects
// it and raises "tab_menu_click" (data: the tab's name), then the tab's own
// "click_button". Changing the tab takes the keyboard focus from any text
// field.
#include <memory>
#include <string>
#include <vector>

#include "ui/FlxUI.h"
#include "ui/FlxUIButton.h"
#include "ui/StrNameLabel.h"

class FlxUITabMenu : public FlxSpriteGroup {
 public:
  static constexpr int TAB_HEIGHT = 20;
  static constexpr int DEFAULT_SIZE = 200;

  // Without a back, the default panel (200 x 200) is used; `tabs` gives each
  // tab's name and label; stretched tabs share the width between them.
  FlxUITabMenu(std::shared_ptr<FlxSprite> back = nullptr, std::vector<StrNameLabel> tabs = {},
               bool stretchTabs = false);

  // Puts the group under the tabs, at the back's top-left corner.
  void addGroup(const std::shared_ptr<FlxUI>& group);
  std::shared_ptr<FlxUI> getTabGroup(const std::string& name) const;

  // The selected tab by index in name order; -1 when none. An index or name
  // that names no tab selects none.
  int getSelectedTab() const;
  void setSelectedTab(int index);
  std::string getSelectedTabId() const { return selected_; }
  void setSelectedTabId(const std::string& name);

  // The tabs across `width`, the back `width` x (`height` - tab height).
  void resize(double width, double height);

  const std::vector<std::shared_ptr<FlxUIButton>>& tabs() const { return tabs_; }
  const std::shared_ptr<FlxSprite>& back() const { return back_; }

  void update(double elapsed) override;
  void draw() override;

 private:
  void layout();
  void showSelection();
  // The menu's own visibility reaches every part when it changes; only the
  // selected tab's group may show and update.
  void applySelection();
  void arrange();

  std::shared_ptr<FlxSprite> back_;
  bool ownBack_ = false;
  bool stretch_ = false;
  double width_ = DEFAULT_SIZE;
  double height_ = DEFAULT_SIZE + TAB_HEIGHT;
  std::vector<std::shared_ptr<FlxUIButton>> tabs_;
  std::vector<std::shared_ptr<FlxUI>> groups_;
  std::string selected_;
};

using FlxUITabMenuPtr = std::shared_ptr<FlxUITabMenu>;
