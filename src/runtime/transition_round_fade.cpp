/*
 * Shrinks an oversized mask sprite to its natural size over the outgoing scene, swaps the scenes
 * at that moment, then grows the mask back and ends the transition.
 */
#include "runtime/transition_round_fade.h"

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "runtime/design.h"

namespace kh {
namespace {

constexpr int kMaskTag = static_cast<int>(0xFADEFADE);
constexpr int kMaskZ = 2;
// At this scale the mask's hole is larger than the window.
constexpr float kOpenScale = 17;

}  // namespace

TransitionRoundFade::TransitionRoundFade(float seconds, std::shared_ptr<Scene> incoming, Color color)
    : Transition(seconds, std::move(incoming)), fadeColor_{color.r, color.g, color.b, 0} {}

std::shared_ptr<Scene> TransitionRoundFade::create(float seconds, std::shared_ptr<Scene> incoming,
                                                   Color color) {
  return std::make_shared<TransitionRoundFade>(seconds, std::move(incoming), color);
}

void TransitionRoundFade::play(float seconds) {
  auto& mask = add<Sprite>(kMaskZ, "SkTransitionRoundFade.png");
  mask.setPosition(winCentre()).setScale(kOpenScale).setTag(kMaskTag);
  // The swap has to fall between the two scalings, where the hole is smallest, and finish() after
  // both. With seconds = 1 the swap comes at 0.5 and the end at 1.
  mask.run(sequence(
      scaleTo(seconds / 2, 1), [this] { swapScenes(); }, scaleTo(seconds / 2, kOpenScale),
      [this] { finish(); }));
}

}  // namespace kh
