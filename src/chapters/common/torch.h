#pragma once

#include "engine/scene/sprite.h"

namespace kh {

class HintAnimation;

/// The dark over a room, with one lit spot that starts in the middle. Points are in the room's space.
class Torch {
 public:
  Torch(Node& room, int z);

  Sprite& darkness() const { return darkness_; }
  /// Never seen: its box is where the light is grabbed.
  Sprite& handle() const { return handle_; }

  /// Has the hand show how the light is dragged.
  void demonstrate(HintAnimation& hint) const;
  /// Takes the light to the finger, as far as the dark still covers the screen.
  void follow(Vec2 finger);
  /// Whether `thing` is less than `reach` from the middle of the light.
  bool lights(const Node& thing, float reach) const;

 private:
  Sprite& darkness_;
  Sprite& handle_;
};

}  // namespace kh
