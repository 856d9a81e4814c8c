/*
 * Moves a dark picture with a lit spot, together with an invisible handle that marks where the
 * light is. Both start at the middle of the screen, and follow is what moves them.
 */
#include "chapters/common/torch.h"

#include <algorithm>

#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/hint_animation.h"

namespace kh {

namespace {

// Between these the dark picture still covers both edges of the screen.
constexpr float kLeftmost = 140;
constexpr float kRightmost = 890;
constexpr Vec2 kHandleOffset{20, 0};

}  // namespace

Torch::Torch(Node& room, int z)
    : darkness_(createSprite(room, "CandleFind_BlackTransparent.png", winCentre(), z)),
      handle_(createSprite(room, "Pencil_Brush.png", winCentre(), z)) {
  handle_.setVisible(false);
}

void Torch::demonstrate(HintAnimation& hint) const {
  hint.OneWayHintAnimation(0.1f, handle_.position() + Vec2(30, -30), handle_.position() + Vec2(100, 100));
}

void Torch::follow(Vec2 finger) {
  // Only x is limited. A finger at x 50 puts the picture at 140 and the handle at 160.
  darkness_.setPosition({std::clamp(finger.x, kLeftmost, kRightmost), finger.y});
  handle_.setPosition(darkness_.position() + kHandleOffset);
}

bool Torch::lights(const Node& thing, float reach) const {
  // Positions are compared as they are, so `thing` must share the handle's parent space.
  return distance(thing.position(), handle_.position()) < reach;
}

}  // namespace kh
