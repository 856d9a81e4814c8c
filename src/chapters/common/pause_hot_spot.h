#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// An unseen button the size of a single point.
class HotSpot : public Sprite {
 public:
  static constexpr int kZ = 100;

  explicit HotSpot(Vec2 point);
};

/// The one near the top left corner, which pauses the layer it lies on.
class PauseHotSpot : public HotSpot {
 public:
  PauseHotSpot();

  /// If `point` is the spot, opens the pause popup and answers true; the touch is then not to be claimed.
  bool press(Vec2 point);
};

}  // namespace kh
