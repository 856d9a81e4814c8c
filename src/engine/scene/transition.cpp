/*
 * Runs a change of scene as a scene that has both others as children. The director calls `begin`
 * when it goes on stage; the effect then calls `swapScenes` and `finish`, which asks for the
 * incoming scene.
 */
#include "engine/scene/transition.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"

namespace kh {

Transition::Transition(float seconds, std::shared_ptr<Scene> incoming)
    : seconds_(seconds), incoming_(std::move(incoming)) {}

void Transition::begin(std::shared_ptr<Scene> outgoing) {
  // A transition that was covered and is uncovered again already has its scenes and simply goes
  // on.
  if (outgoing_) return;
  // With nothing running before, an empty scene takes the place of the outgoing one.
  outgoing_ = &attach(outgoing ? std::move(outgoing) : std::make_shared<Scene>());
  attach(incoming_).setVisible(false);
  play(seconds_);
}

void Transition::swapScenes() {
  outgoing_->setVisible(false);
  incoming_->setVisible(true);
}

void Transition::finish() {
  if (director().runningScene() == this && !director().isChangePending()) director().replaceScene(incoming_);
}

std::shared_ptr<Scene> TransitionFade::create(float seconds, std::shared_ptr<Scene> incoming) {
  return std::make_shared<TransitionFade>(seconds, std::move(incoming));
}

void TransitionFade::play(float seconds) {
  auto& veil = add<ColorLayer>(1, kTransparent);
  // The z of 1 is not enough, since nodes in the scenes may have a raised global z.
  veil.setGlobalZ(kAboveEverything);
  // Over 1 second the veil closes for 0.5, the scenes swap behind it, and it opens for 0.5. The
  // callbacks can hold `this` because the transition owns the veil.
  veil.run(sequence(
      fadeIn(seconds / 2), [this] { swapScenes(); }, fadeOut(seconds / 2), [this] { finish(); }));
}

}  // namespace kh
