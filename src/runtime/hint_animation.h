#pragma once

#include <array>
#include <cstddef>

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// As a hint's number of times: it goes on until it is hidden.
inline constexpr int kUntilHidden = -1;

/// The way the arrow hint bobs.
enum class Bob {
  Down = 0,
  Up = 1,
  Right = 2,
  Left = 3,
  DownLeft = 4,
  UpRight = 5,
  DownRight = 6,
  UpLeft = 7,
  Still = 8,
};

/// The layer that shows the player what to do, with four sprites: a hand, a tapping hand, a ring and an
/// arrow. A new hint ends the one that uses the same sprite. Times are seconds, rotations degrees.
class HintAnimation : public Layer, public Creatable<HintAnimation> {
 public:
  HintAnimation();

  /// The size of the hand in the drag and blink hints that follow; at first 1.
  void setHandScale(float scale) { handScale_ = scale; }

  /// The hand shows a drag `times` times, `seconds` for each. It is drawn 50 units right of the points.
  void OneWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int times = kUntilHidden, int seconds = 1);
  /// The hand goes there and back, `seconds` each way, right on the points.
  void TwoWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int times = kUntilHidden, int seconds = 1);
  /// The hand fades in and out, once in 1.5 s.
  void BlinkHint(Vec2 point, int count = kUntilHidden);
  /// The same after a delay, once in 1.2 s.
  void BlinkHint(Vec2 point, float delaySeconds, int count);
  /// A lone fraction would pass for the count.
  void BlinkHint(Vec2 point, float delaySeconds) = delete;

  /// The tapping hand, its top left corner on the point, taps once a second.
  void ShowTapHintHand(Vec2 point, float rotation = 0, float delaySeconds = 0);

  /// The arrow bobs by 15 units.
  void ShowArrowHint(Vec2 point, float rotation, float delaySeconds, Bob direction);
  /// The arrow, the middle of its top edge on the point, throbs.
  void ShowTapHintArrow(Vec2 point, float rotation, float delaySeconds);
  void HideArrowHint();

  /// The ring pulses round the point.
  void RoundHint(Vec2 point, float delaySeconds = 0);
  void RoundHint_small(Vec2 point, float delaySeconds = 0);
  void HideRoundHint();

  /// Ends every hint, also one that still waits out its delay.
  void HideHint();

  /// The hand that drags and blinks. A new hint resets its scale, but not its rotation or anchor.
  Sprite& hand() { return hand_; }
  /// Gives the hand, the tapping hand and the ring one anchor point.
  void setAnchors(Vec2 anchor);

  /// Stop all of the node's actions, and have it pulse, or rest at scale 1.
  static void setScalingEffect(Node& node);
  static void StopScalingEffect(Node& node);

 private:
  void takeHandTo(Vec2 point);
  void pulseRing(Vec2 point, float delaySeconds, float wide, float narrow);

  Sprite& hand_;
  Sprite& ring_;
  Sprite& tapHand_;
  Sprite& arrow_;
  float handScale_ = 1;
};

/// `N` hint layers, added to `parent` at `z` one after another.
template <std::size_t N>
std::array<HintAnimation*, N> addHintLayers(Node& parent, int z) {
  std::array<HintAnimation*, N> layers{};
  for (HintAnimation*& layer : layers) layer = &parent.add<HintAnimation>(z);
  return layers;
}

}  // namespace kh
