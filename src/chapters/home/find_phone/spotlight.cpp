#include "chapters/home/find_phone/spotlight.h"

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kDarkZ = 39;
constexpr int kDarkOpacity = 245;
// Between these the dark picture still covers both edges of the screen.
constexpr float kLeftmost = 140;
constexpr float kRightmost = 890;
constexpr Vec2 kHandleOffset{20, 0};
constexpr float kNearEnough = 40;

}  // namespace

Spotlight::Spotlight(Node& room, HintAnimation& hint, const Node& target)
    : hint_(hint),
      target_(target),
      dark_(createSprite(room, "CandleFind_BlackTransparent.png", winCentre(), kDarkZ)),
      handle_(createSprite(room, "Pencil_Brush.png", winCentre())) {
  dark_.setOpacity(kDarkOpacity);
  handle_.setScale(3.5f).setVisible(false);
}

void Spotlight::demonstrate() {
  hint_.OneWayHintAnimation(0.1f, handle_.position() + Vec2(30, -30), handle_.position() + Vec2(100, 100));
}

void Spotlight::grab(Vec2 point) {
  if (!handle_.contains(point)) return;
  hint_.HideHint();
  handle_.setScale(2);
  grabbed_ = true;
}

void Spotlight::drag(Vec2 point) {
  if (!grabbed_) return;
  dark_.setPosition({std::clamp(point.x, kLeftmost, kRightmost), point.y});
  handle_.setPosition(dark_.position() + kHandleOffset);
  onTarget_ = distance(handle_.position(), target_.position()) < kNearEnough;
  if (onTarget_) {
    hint_.BlinkHint(target_.position() + Vec2(35, -50));
  } else {
    hint_.HideHint();
  }
}

void Spotlight::switchOff(float delaySeconds) {
  hint_.HideHint();
  dark_.run(sequence(delay(delaySeconds), hide()));
}

}  // namespace kh
