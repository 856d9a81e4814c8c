#pragma once

#include "chapters/dinner/common/house_scene.h"

namespace kh {

/// One view of the blackout. The scene hands its touches to the one on top.
class BlackoutView : public Layer {
 public:
  virtual void press(Vec2 point) = 0;
  virtual void drag(Vec2 /*point*/) {}
  /// Also called when nothing is held.
  virtual void release() {}

 protected:
  explicit BlackoutView(HouseScene& scene) : scene_(scene) {}

  /// Dims all that lies below this view.
  void addVeil() { createVeil(*this).setScale(2); }

  HouseScene& scene_;
};

}  // namespace kh
