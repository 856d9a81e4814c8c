#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace kh {

/// One finger on the screen, in world coordinates. Node::toLocal brings it into a node's space.
struct Touch {
  int finger = 0;
  Vec2 location;
  /// Where the finger was at its last event.
  Vec2 previous;
};

struct TouchListener {
  /// Returns whether it claims the touch; only then do its moves and its end follow.
  std::function<bool(const Touch&)> began = {};
  std::function<void(const Touch&)> moved = {};
  std::function<void(const Touch&)> ended = {};
  /// Whether a claimed touch is hidden from the listeners below.
  bool swallows = false;
  /// What happens while this is off is lost to the listener, the end of a claimed touch included.
  bool enabled = true;
};

struct KeyListener {
  std::function<void()> backReleased = {};
  bool enabled = true;
};

}  // namespace kh
