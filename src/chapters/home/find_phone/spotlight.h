#pragma once

#include "engine/scene/sprite.h"
#include "runtime/hint_animation.h"

namespace kh {

/// The dark over the room, with one lit spot that is dragged about in search of a target.
class Spotlight {
 public:
  /// `hint` shows how to drag the light, and blinks at `target` while the light rests there.
  Spotlight(Node& room, HintAnimation& hint, const Node& target);

  void demonstrate();

  /// Once a touch has begun on the light, it follows every drag, wherever that begins; and every move
  /// off the target clears the hint layer, even after `switchOff`.
  void grab(Vec2 point);
  void drag(Vec2 point);
  bool isOnTarget() const { return onTarget_; }

  /// Ends the hints, and lifts the dark after the delay.
  void switchOff(float delaySeconds);

 private:
  HintAnimation& hint_;
  const Node& target_;
  Sprite& dark_;
  /// Never seen: its box is where the light is grabbed.
  Sprite& handle_;
  bool grabbed_ = false;
  bool onTarget_ = false;
};

}  // namespace kh
