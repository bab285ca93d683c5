#pragma once
// A drop-down list: a header showing the selected entry; a click on it
// opens the list of entries, drawn over everything else on the screen (up
// or down, whichever way the entries fit; a list longer than the room
// scrolls by its arrow rows, never by the mouse wheel, which stays the
// screen's). Clicking an entry selects it, closes the list, calls
// `callback(id)` and raises "click_dropdown" (data: the id). A press
// anywhere outside the open list closes it; while it is open every other
// widget leaves the mouse alone. Setting the selection from code raises
// nothing, and a label or id that is not in the list changes nothing.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxSpriteGroup.h"
#include "ui/PressTracker.h"
#include "ui/StrNameLabel.h"

class DropDownList;
class FlxState;
class FlxText;

class FlxUIDropDownMenu : public FlxSpriteGroup {
 public:
  enum class DropDirection { Automatic, Down, Up };
  static constexpr int WIDTH = 120;
  static constexpr int ROW_HEIGHT = 20;

  FlxUIDropDownMenu(double x = 0, double y = 0, std::vector<StrNameLabel> dataList = {},
                    std::function<void(const std::string& id)> callback = nullptr);

  // Entries for `strings`: each string is its own id, or with `useIndexID`
  // the ids are "0", "1", ... in order.
  static std::vector<StrNameLabel> makeStrIdLabelArray(const std::vector<std::string>& strings,
                                                       bool useIndexID = false);

  std::string name;
  std::vector<std::any> params;
  bool broadcastToFlxUI = true;
  std::function<void(const std::string& id)> callback;
  DropDirection dropDirection = DropDirection::Automatic;

  // New entries; the first one is selected.
  void setData(std::vector<StrNameLabel> dataList);
  const std::vector<StrNameLabel>& getData() const { return data_; }
  std::string getSelectedId() const;
  void setSelectedId(const std::string& id);
  std::string getSelectedLabel() const;
  void setSelectedLabel(const std::string& label);

  bool isOpen() const { return list_ != nullptr; }
  void open();
  void close();
  // The list's entry `index` was clicked.
  void choose(int index);
  bool mouseOverHeader() const;
  const std::shared_ptr<FlxText>& headerText() const { return headerText_; }
  const std::shared_ptr<DropDownList>& list() const { return list_; }

  void update(double elapsed) override;
  void destroy() override;

 private:
  void showSelection();

  std::vector<StrNameLabel> data_;
  int selected_ = -1;
  std::shared_ptr<FlxSprite> header_;
  std::shared_ptr<FlxSprite> arrow_;
  std::shared_ptr<FlxText> headerText_;
  PressTracker headerPress_;
  std::shared_ptr<DropDownList> list_;
  std::weak_ptr<FlxState> listHost_;
};

using FlxUIDropDownMenuPtr = std::shared_ptr<FlxUIDropDownMenu>;
