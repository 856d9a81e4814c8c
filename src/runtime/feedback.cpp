/*
 * Answers the player with fixed sound files and short action sequences. The motions are handed to
 * the node as actions and play out after the call has returned. The tap and attention pulses share
 * scaledPulse, which takes the design scale as the state of rest, while the delayed pulse goes by
 * the node's own scale.
 */
#include "runtime/feedback.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "runtime/design.h"

namespace kh {
namespace {

constexpr std::array kSparkles{"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"};

ActionPtr scaledPulse(float secondsEachWay, float restScale = 1) {
  const float rest = restScale * POSXY();
  // With POSXY 1 and restScale 0.8 the node grows to 0.88 and settles at 0.8, whatever scale it
  // had before.
  return sequence(scaleTo(secondsEachWay, 1.1f * rest), scaleTo(secondsEachWay, rest));
}

}  // namespace

void TapSound() { audio().playEffect("Other button.mp3"); }
void TapButtonSound() { audio().playEffect("common pick.mp3"); }
void playCategoryTap() { audio().playEffect("main panel tap.mp3"); }
void playChoiceTap() { audio().playEffect("sub panel tap.mp3"); }
void playWrongChoice() { audio().playEffect("wrong put.mp3"); }
void PopupOpenSound() { audio().playEffect("window pop up open.mp3"); }
void PopupCloseSound() { audio().playEffect("window pop up close.mp3"); }
void PutSound() { audio().playEffect("put sound.mp3"); }
void ToolEntrySound() { audio().playEffect("tool entry.mp3"); }
void PlaySparkle() { audio().playEffect(randomOf(kSparkles)); }

void TapEffect(Node& node, float restScale) { node.run(backOut(scaledPulse(0.2f, restScale))); }

void ScaleInOutEffect(Node& node) { node.run(forever(scaledPulse(0.5f)), kAttentionPulseTag); }

void ScaleInOutEffectOnce(Node& node) { node.run(scaledPulse(0.2f), kAttentionPulseTag); }

void ScaleInOutEffect(Node& node, float delaySeconds) {
  if (node.hasAction(kAttentionPulseTag)) return;
  // Read at the call, not after the delay, so each round ends at the scale of this moment: 0.8
  // goes to 0.9 and back.
  const Vec2 rest = node.scale();
  node.run(sequence(delay(delaySeconds),
                    forever(sequence(scaleTo(0.5f, rest + Vec2(0.1f, 0.1f)), scaleTo(0.5f, rest)))));
}

void MoveToPositionEffect(Node& node, Vec2 point, float delaySeconds) {
  node.run(sequence(delay(delaySeconds), backOut(moveTo(1, point))));
}

void ToolBackToPositionEffect(Node& tool, Node& panelPicture, Vec2 point, float delaySeconds) {
  // The far point differs from OffscreenPosition, so isParked answers false for a tool left there.
  tool.run(sequence(delay(delaySeconds), sineOut(moveTo(1, point)), place({200000, 200000})));
  // The 1 matches the length of the glide: with a delay of 0.5 s the picture appears at 1.5 s, as
  // the tool arrives.
  panelPicture.run(sequence(delay(delaySeconds + 1), show()));
}

}  // namespace kh
