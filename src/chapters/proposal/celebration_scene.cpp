/*
 * Rations spoken praise through a cooldown kept on the scene itself, and ends free play in one go,
 * turning touch off before the delayed completion.
 */
#include "chapters/proposal/celebration_scene.h"

#include "chapters/common/cooldown.h"
#include "engine/base/random.h"

namespace kh {

void CelebrationScene::praiseUnlessBusy(std::span<const char* const> lines, float quietSeconds) {
  if (startCooldown(*this, quietSeconds)) audio().playEffect(randomOf(lines));
}

void CelebrationScene::finishWith(Node& done) {
  audio().stopAllEffects();
  Tap_Sound();
  TapEffect(done);
  DisableTouch();
  throwConfetti();
  after(1, [this] { complete(); });
}

}  // namespace kh
