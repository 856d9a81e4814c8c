#pragma once

#include <vector>

#include "engine/scene/sprite.h"

namespace kh::parking {

/// Steering left and right, reverse and forward. The car is dragged instead, so they are parked off screen
/// and nothing presses them.
class ControlButtons {
 public:
  explicit ControlButtons(Node& carPark);

  /// Lets go of each button under the finger.
  void release(Vec2 finger);

 private:
  struct Control {
    Sprite& button;
    bool isPressed = false;
  };

  std::vector<Control> controls_;
};

}  // namespace kh::parking
