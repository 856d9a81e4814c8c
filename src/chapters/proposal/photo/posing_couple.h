#pragma once

#include <array>

#include "engine/scene/sprite.h"

namespace kh {

/// Maria and Albert in front of the camera, breathing and blinking in one of seven poses.
class PosingCouple : public Sprite {
 public:
  PosingCouple();

  /// From 1 to 7.
  int poseNumber() const { return poseNumber_; }
  /// After the seventh comes the first.
  void takeNextPose();

 private:
  void EyeBlinkSet();
  void preloadNextPose();

  std::array<Sprite*, 2> eyeBlinks_;
  std::shared_ptr<Texture> nextPicture_;
  int poseNumber_ = 1;
};

}  // namespace kh
