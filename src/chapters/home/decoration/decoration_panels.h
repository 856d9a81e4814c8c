#pragma once

#include <array>
#include <optional>

#include "chapters/common/choice_row.h"
#include "chapters/common/pager.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "runtime/game_state.h"

namespace kh {

/// A tray at the left edge of the screen. One slides out as the other slides in, within 0.85 s.
class SidePanel : public Layer {
 public:
  void slideIn();
  void slideOut();

 protected:
  enum class Start : bool { Away, Shown };

  explicit SidePanel(Start start);
};

/// The six categories of decoration, four to a page.
class CategoryPanel : public SidePanel {
 public:
  CategoryPanel();

  /// If the touch is on the arrow that is not dimmed, turns the page, in 0.4 s.
  bool pressArrow(const Touch& touch);
  /// The category under the touch, which answers with sound and bounce.
  std::optional<int> pressCategory(const Touch& touch);
  void tick(int category) { ticks_[category]->setVisible(true); }

 private:
  Pager pager_;
  std::array<Sprite*, kHouseDecorationCategories> thumbs_{};
  std::array<Sprite*, kHouseDecorationCategories> ticks_{};
};

/// The five choices of one category, and the way back.
class ChoicePanel : public SidePanel {
 public:
  ChoicePanel();

  ChoiceRow& thumbs() { return thumbs_; }
  Sprite& backButton() { return back_; }
  /// If the touch is on the back button, answers it and ends its pulse.
  bool pressBack(const Touch& touch);

 private:
  ChoiceRow thumbs_;
  Sprite& back_;
};

}  // namespace kh
