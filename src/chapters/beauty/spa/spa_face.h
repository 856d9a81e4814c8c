#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/layer.h"

namespace kh {

/// Maria's face in layers, blinking. The treatments add their things to it.
class SpaFace : public Layer {
 public:
  static constexpr int kSkinZ = 1;
  static constexpr int kHairZ = 10;

  SpaFace();

  /// Starts the blinking over.
  void CharacterEyeBlink();
  /// Keeps her eyes closed until the blinking is started again.
  void CharacterEyeClose();
  /// Starts the blinking if her eyes are closed.
  void openEyes();

  /// Draws the face into `snapshot`, one of its children, leaving out the hair, lashes and closed lids.
  void paintInto(RenderTexture& snapshot);

 private:
  void createCharacter();
  void setEyesClosed(bool closed);

  Sprite* lashes_ = nullptr;
  Sprite* closedEyes_ = nullptr;
  Sprite* hair_ = nullptr;
};

}  // namespace kh
