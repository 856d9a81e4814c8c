/*
 * Stacks the face from pictures and swaps the lashes for closed lids to make it blink.
 * setEyesClosed shows one of the two and hides the other. CharacterEyeClose stops the blinking
 * with the lids shut, which is how openEyes knows that it has to start again.
 */
#include "chapters/beauty/spa/spa_face.h"

#include <fmt/core.h>

#include "engine/action/actions.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kVariant = 3;

}  // namespace

SpaFace::SpaFace() { createCharacter(); }

void SpaFace::createCharacter() {
  const auto addPicture = [this](std::string_view part, int z = kSkinZ) {
    return &createSprite(*this, fmt::format("SpaChar{}{}.png", part, kVariant), {512, 384}, z);
  };
  for (const char* part : {"whitepart", "eyeball", "Body", "eyebrow", "lips", "eyelinner"}) addPicture(part);
  lashes_ = addPicture("eyelash", kSkinZ + 1);
  closedEyes_ = addPicture("eyeblink", kHairZ - 1);
  hair_ = addPicture("hair", kHairZ);
  setEyesClosed(false);
  CharacterEyeBlink();
}

void SpaFace::CharacterEyeBlink() {
  closedEyes_->stopAllActions();
  const auto close = [this] { setEyesClosed(true); };
  const auto open = [this] { setEyesClosed(false); };
  // The lids are down for 0.1 of every 2.1 seconds.
  closedEyes_->run(forever(sequence(close, delay(0.1f), open, delay(2))));
}

void SpaFace::CharacterEyeClose() {
  closedEyes_->stopAllActions();
  setEyesClosed(true);
}

void SpaFace::openEyes() {
  if (closedEyes_->isVisible()) CharacterEyeBlink();
}

void SpaFace::paintInto(RenderTexture& snapshot) {
  const std::initializer_list<Sprite*> leftOut{hair_, lashes_, closedEyes_, &snapshot};
  // Opacity is used because visibility holds the state of the blink, which has to survive. The
  // snapshot is a child too and would otherwise be painted into itself.
  for (Sprite* picture : leftOut) picture->setOpacity(0);
  snapshot.paint(*this);
  for (Sprite* picture : leftOut) picture->setOpacity(255);
}

void SpaFace::setEyesClosed(bool closed) {
  closedEyes_->setVisible(closed);
  lashes_->setVisible(!closed);
}

}  // namespace kh
