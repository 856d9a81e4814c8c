#pragma once

#include "chapters/common/torch.h"
#include "runtime/hint_animation.h"

namespace kh {

/// The activity of dragging a torch about in search of a target.
class Spotlight {
 public:
  /// `hint` shows how to drag the light, and blinks at `target` while the light rests there.
  Spotlight(Node& room, HintAnimation& hint, const Node& target);

  void demonstrate() { torch_.demonstrate(hint_); }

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
  Torch torch_;
  bool grabbed_ = false;
  bool onTarget_ = false;
};

}  // namespace kh
