#pragma once

#include "chapters/dinner/common/house_scene.h"

/// The three views of Maria's front door. They hold the pictures and the figures; the scene plays the story.
namespace kh {

/// The house front: Albert on the steps, Maria behind the window.
class PorchView : public Layer {
 public:
  PorchView();

  Skeleton& albert;
  Skeleton& maria;
};

/// The same from close by, with the bell.
class BellView : public Layer {
 public:
  BellView();

  Sprite& bell;
  Skeleton& albert;
  Skeleton& maria;
};

/// The hall: Maria before the chained door, Albert behind it.
class HallView : public Layer {
 public:
  explicit HallView(HouseScene& scene);

  void unchain();
  /// Swings the door open in 0.4 s.
  void openDoor();
  /// The two give way to the couple.
  void bringTogether();
  /// Sparks fly from the fuse box, and the light flickers and fails.
  void blowFuse();

  Skeleton& albert;
  Sprite& closedDoor;
  Sprite& chain;
  Skeleton& maria;
  Skeleton& couple;

 private:
  std::vector<std::string> doorFrames_;
  Sprite& openDoor_;
  Sprite& looseChain_;
  ParticleSystem& sparks_;
  Sprite& darkness_;
};

}  // namespace kh
