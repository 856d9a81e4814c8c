#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// A single point near the top left corner that pauses the layer it lies on.
class PauseHotSpot : public Sprite {
 public:
  static constexpr int kZ = 100;

  PauseHotSpot();

  /// If `point` is the spot, opens the pause popup and answers true; the touch is then not to be claimed.
  bool press(Vec2 point);
};

}  // namespace kh
