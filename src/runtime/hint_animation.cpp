/*
 * Builds looping action sequences on four sprites that live as long as the layer and are far off,
 * transparent or invisible until needed. A hint first stops whatever its sprite is running, then
 * queues a delay followed by the part the player sees. Hiding stops the actions as well, so a hint
 * still in its delay does not turn up later. The hand, the tapping hand, the ring and the arrow
 * run independently and can show at the same time.
 */
#include "runtime/hint_animation.h"

#include "engine/action/actions.h"
#include "runtime/design.h"

namespace kh {
namespace {

constexpr std::string_view kHandPicture = "IndicationHand.png";

constexpr Vec2 kUnused{1000000, 1000000};
constexpr Vec2 kFadedAway{10000, 100000};
// The arrow relies on this place alone to be out of sight: neither the constructor nor
// HideArrowHint touches its visibility or opacity.
constexpr Vec2 kPutAway{10000, 10000};

constexpr Vec2 kTopLeft{0, 1};
constexpr int kArrowZ = 20;
constexpr int kRingZ = 100000;
constexpr float kDragHandShift = 50;
constexpr float kBobUnits = 15;

// Diagonals take 15 units on both axes, so their path is about 21 units long.
Vec2 offsetOf(Bob direction) {
  switch (direction) {
    case Bob::Down: return {0, -kBobUnits};
    case Bob::Up: return {0, kBobUnits};
    case Bob::Right: return {kBobUnits, 0};
    case Bob::Left: return {-kBobUnits, 0};
    case Bob::DownLeft: return {-kBobUnits, -kBobUnits};
    case Bob::UpRight: return {kBobUnits, kBobUnits};
    case Bob::DownRight: return {kBobUnits, -kBobUnits};
    case Bob::UpLeft: return {-kBobUnits, kBobUnits};
    case Bob::Still: break;
  }
  return {};
}

// An endless round never finishes, so steps that a sequence holds after it are not reached.
ActionPtr repeatHint(int times, ActionPtr round) {
  return times < 0 ? forever(std::move(round)) : repeat(times, std::move(round));
}

// The two pauses add 0.7 s to the fades: 0.5 + 0.3 makes a round of 1.5 s, 0.3 + 0.2 one of 1.2 s.
ActionPtr blinkOnce(float inSeconds, float outSeconds) {
  return sequence(fadeIn(inSeconds), delay(0.5f), fadeOut(outSeconds), delay(0.2f));
}

// Stopping comes before any setter, or a leftover action would go on changing the sprite against
// the new values.
Node& stopped(Node& node) {
  node.stopAllActions();
  return node;
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(add<Sprite>(0, kHandPicture)),
      ring_(add<Sprite>(0, "Common_Indication_Round.png")),
      tapHand_(add<Sprite>(0, kHandPicture)),
      arrow_(add<Sprite>(kArrowZ, "Common_ArrowIndication.png")) {
  hand_.setScale(POSXY()).setOpacity(0).setPosition(kUnused);
  ring_.setScale(POSXY()).setOpacity(0).setPosition(kUnused);
  tapHand_.setAnchor(kTopLeft).setScale(POSXY()).setVisible(false);
  arrow_.setPosition(kPutAway);
}

// The arrow is left out, as ShowTapHintArrow and HideHint switch its anchor themselves.
void HintAnimation::setAnchors(Vec2 anchor) {
  for (Sprite* sprite : {&hand_, &tapHand_, &ring_}) sprite->setAnchor(anchor);
}

// The hint before may have been cut off while it had the hand hidden or at scale 0.
void HintAnimation::takeHandTo(Vec2 point) {
  stopped(hand_).setVisible(true).setScale(handScale_ * POSXY()).setPosition(point);
}

void HintAnimation::OneWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int times, int seconds) {
  const Vec2 shift(kDragHandShift * POSX(), 0);
  takeHandTo(from + shift);
  // The hand is hidden while it jumps back, so the return does not look like a drag the other way.
  // A round lasts `seconds` + 0.2 s, 1.2 s by default.
  auto drag = sequence(moveTo(static_cast<float>(seconds), to + shift), hide(), place(from + shift),
                       delay(0.2f), show());
  // The fade of 0 s makes the hand opaque at once. The last step parks it after a counted run.
  hand_.run(sequence(delay(delaySeconds), fadeIn(0), repeatHint(times, std::move(drag)), place(kPutAway)));
}

void HintAnimation::TwoWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int times, int seconds) {
  const auto eachWay = static_cast<float>(seconds);
  takeHandTo(from);
  // Both targets are absolute, so repeated rounds do not drift. A counted run ends with the hand
  // at `from`.
  hand_.run(sequence(delay(delaySeconds), fadeIn(0),
                     repeatHint(times, sequence(moveTo(eachWay, to), moveTo(eachWay, from)))));
}

void HintAnimation::BlinkHint(Vec2 point, int count) {
  takeHandTo(point);
  // Each round ends faded out, so a counted run needs no step that puts the hand away.
  hand_.run(repeatHint(count, blinkOnce(0.5f, 0.3f)));
}

void HintAnimation::BlinkHint(Vec2 point, float delaySeconds, int count) {
  takeHandTo(point);
  // At scale 0 the hand stays unseen through the delay, whatever opacity the last hint left.
  hand_.setScale(0);
  hand_.run(
      sequence(delay(delaySeconds), scaleTo(0, designScale()), repeatHint(count, blinkOnce(0.3f, 0.2f))));
}

void HintAnimation::ShowTapHintHand(Vec2 point, float rotation, float delaySeconds) {
  stopped(tapHand_).setVisible(false).setRotation(rotation).setPosition(point);
  // The targets are absolute, so a tap cut off halfway needs no reset of the scale.
  auto tap = sequence(scaleTo(0.3f, 0.8f * POSXY()), delay(0.1f), scaleTo(0.3f, POSXY()), delay(0.3f));
  tapHand_.run(sequence(delay(delaySeconds), show(), forever(std::move(tap))));
}

void HintAnimation::ShowArrowHint(Vec2 point, float rotation, float delaySeconds, Bob direction) {
  const Vec2 offset = offsetOf(direction);
  stopped(arrow_).setRotation(rotation);
  // Until the delay is over the arrow stays where it was. show() is needed because a
  // ShowTapHintArrow cut off in its delay leaves it invisible.
  arrow_.run(sequence(delay(delaySeconds), place(point), show(),
                      forever(sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset)))));
}

void HintAnimation::ShowTapHintArrow(Vec2 point, float rotation, float delaySeconds) {
  // This anchor outlasts the hint and HideArrowHint; HideHint sets it back to the centre.
  stopped(arrow_).setVisible(false).setAnchor({0.5f, 1}).setRotation(rotation).setPosition(point);
  arrow_.run(sequence(delay(delaySeconds), show(),
                      forever(sequence(scaleTo(0.3f, 0.8f * POSXY()), scaleTo(0.3f, POSXY())))));
}

void HintAnimation::HideArrowHint() { stopped(arrow_).setPosition(kPutAway); }

void HintAnimation::RoundHint(Vec2 point, float delaySeconds) { pulseRing(point, delaySeconds, 0.8f, 0.3f); }

void HintAnimation::RoundHint_small(Vec2 point, float delaySeconds) {
  pulseRing(point, delaySeconds, 0.4f, 0.1f);
}

// Runs two actions side by side: one fades the ring in after the delay, the other pulses its scale
// from the start, 1.02 s a round. The raised z puts the ring in front of the other three sprites.
void HintAnimation::pulseRing(Vec2 point, float delaySeconds, float wide, float narrow) {
  stopped(ring_).setScale(delaySeconds > 0 ? POSXY() : wide * POSXY()).setZ(kRingZ).setPosition(point);
  ring_.run(sequence(delay(delaySeconds), fadeIn(0.01f), scaleTo(0, wide * POSXY())));
  ring_.run(forever(
      sequence(scaleTo(0.5f, narrow * POSXY()), delay(0.01f), scaleTo(0.5f, wide * POSXY()), delay(0.01f))));
}

void HintAnimation::HideRoundHint() { stopped(ring_).setPosition(kFadedAway).setOpacity(0); }

void HintAnimation::HideHint() {
  stopped(hand_).setPosition(kFadedAway).setOpacity(0);
  stopped(tapHand_).setPosition(kPutAway);
  HideRoundHint();
  HideArrowHint();
  arrow_.setAnchor({0.5f, 0.5f});
}

void HintAnimation::setScalingEffect(Node& node) {
  // Starting from rest keeps a second call from stacking two pulses on one node.
  StopScalingEffect(node);
  node.run(forever(sequence(scaleTo(0.3f, 1.1f * POSXY()), scaleTo(0.3f, POSXY()))));
}

void HintAnimation::StopScalingEffect(Node& node) { stopped(node).setScale(POSXY()); }

}  // namespace kh
