/*
 * Lets the player drag a torch through a dark room once its handle has been touched, and turns
 * each drag into a yes or no on whether the light is near the target, with the hint following that
 * answer.
 */
#include "chapters/home/find_phone/spotlight.h"

#include "engine/action/actions.h"

namespace kh {
namespace {

constexpr int kDarkZ = 39;
constexpr int kDarkOpacity = 245;
constexpr float kNearEnough = 40;

}  // namespace

Spotlight::Spotlight(Node& room, HintAnimation& hint, const Node& target)
    : hint_(hint), target_(target), torch_(room, kDarkZ) {
  torch_.darkness().setOpacity(kDarkOpacity);
  torch_.handle().setScale(3.5f);
}

void Spotlight::grab(Vec2 point) {
  if (!torch_.handle().contains(point)) return;
  hint_.HideHint();
  torch_.handle().setScale(2);
  grabbed_ = true;
}

void Spotlight::drag(Vec2 point) {
  if (!grabbed_) return;
  // The light moves before it is measured, or the answer would lag one drag behind.
  torch_.follow(point);
  onTarget_ = torch_.lights(target_, kNearEnough);
  if (onTarget_) {
    hint_.BlinkHint(target_.position() + Vec2(35, -50));
  } else {
    hint_.HideHint();
  }
}

void Spotlight::switchOff(float delaySeconds) {
  hint_.HideHint();
  torch_.darkness().run(sequence(delay(delaySeconds), hide()));
}

}  // namespace kh
