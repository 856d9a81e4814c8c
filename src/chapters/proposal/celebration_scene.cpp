#include "chapters/proposal/celebration_scene.h"

#include "engine/base/random.h"

namespace kh {

void CelebrationScene::praiseUnlessBusy(std::span<const char* const> lines, float quietSeconds) {
  if (isBusy()) return;
  run(delay(quietSeconds));
  audio().playEffect(randomOf(lines));
}

void CelebrationScene::finishWith(Node& done) {
  audio().stopAllEffects();
  Tap_Sound();
  TapEffect(done);
  DisableTouch();
  AddParticle(*this, "PhaseCompleteParticle.plist", winCentre(), Emission::Running, WhenDone::Remove, 500);
  audio().playEffect("PARTICLE.mp3");
  after(1, [this] { complete(); });
}

}  // namespace kh
