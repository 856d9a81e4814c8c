#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/sprite.h"

namespace kh {

/// Four tabs side by side behind a panel's picture, each with a tick. The current one, at first tab 0, is
/// grey and takes no taps.
class TabRow {
 public:
  static constexpr int kCount = 4;

  struct Look {
    /// With a %d for the tab's number, from 1.
    std::string_view pictures;
    Vec2 first;
    float overlap;
    Color grey;
    float tintSeconds;
  };

  TabRow(Node& panel, const Look& look);

  /// If the touch is on another tab than the current, that takes over, with its sound.
  std::optional<int> press(const Touch& touch);
  void setTicked(int tab, bool ticked) { ticks_[tab]->setVisible(ticked); }

 private:
  Look look_;
  std::array<Sprite*, kCount> tabs_{};
  std::array<Sprite*, kCount> ticks_{};
};

}  // namespace kh
