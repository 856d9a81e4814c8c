#pragma once

#include <optional>

#include "chapters/beauty/spa/spa_tool.h"
#include "chapters/common/pager.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace kh {

/// The tray of spa tools, three to a page. It waits off screen until it is slid in.
class ToolPanel : public Layer {
 public:
  ToolPanel();

  void MainPanel_IN();
  void MainPanel_OUT();

  /// Turns the page if a lit arrow is under the finger, and says whether it did.
  bool turnPage(const Touch& touch);
  /// The tool under the finger, unless it is locked or out of the panel.
  std::optional<SpaTool> toolAt(const Touch& touch) const;
  /// Where the tool's thumbnail stands, in the panel's space.
  static Vec2 placeOf(SpaTool tool);

  /// Whether the finger is on a half of the cucumber that still holds its slice. That slice is the one
  /// which `takeOut` then takes.
  bool chooseSlice(const Touch& touch);
  /// Hides the tool, or the part of its thumbnail that goes into the hand. It cannot be picked again until
  /// it is put back or used up.
  void takeOut(SpaTool tool);
  void putBack(SpaTool tool);
  /// The slice in hand is not coming back; the other one can be picked.
  void useUpSlice() { slots_[SpaTool::Cucumber].isOut = false; }
  void restockSlices();

  /// A locked tool is grey.
  void setLocked(SpaTool tool, bool locked);
  void showTick(SpaTool tool) { slots_[tool].tick->setVisible(true); }

 private:
  struct Slot {
    Sprite* thumb;
    /// What vanishes while the tool is out: the thumbnail, or a part in front of it.
    Sprite* taken;
    Sprite* tick;
    bool isOut = false;
  };

  void Create_MainPanel();
  /// Adds the two arrows, and tells how the tools are paged.
  Pager::Setup Create_MainPanel_Config();
  void addSlot(SpaTool tool);
  void showPage(bool forward);

  PerTool<Slot> slots_;
  std::array<Sprite*, 2> slices_{};
  Pager pager_;
};

}  // namespace kh
