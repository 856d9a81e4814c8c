#pragma once

#include <array>

#include "engine/scene/sprite.h"
#include "runtime/game_state.h"

namespace kh {

/// The decoration category whose choice is also the pattern of the balloons on the floor.
inline constexpr int kBalloonCategory = 0;

/// The tidy bedroom at z 0, and one decoration of each category at z 1. Categories and choices count from
/// 0. The scene owns the nodes, so this object need not be kept.
class DecoratedBedroom {
 public:
  /// No decoration shows at first.
  explicit DecoratedBedroom(Node& scene);

  /// Shows that choice in place of the category's last one, and records it in the game's state.
  const Sprite& decorate(int category, int choice);
  /// Shows the recorded choices. A category that has none takes its first, and keeps it.
  void decorateAsChosen();

 private:
  std::array<Sprite*, kHouseDecorationCategories> items_{};
};

}  // namespace kh
