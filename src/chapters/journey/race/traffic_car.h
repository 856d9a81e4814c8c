#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// A car of a random model that is overtaken again and again in one lane. It starts above the screen.
class TrafficCar : public Sprite {
 public:
  explicit TrafficCar(float laneX);

  /// One frame: back in its lane, and `distance` further down. Well below the screen it starts over.
  void fallBack(float distance);
  /// Puts it two to three screens further up.
  void sendAhead();

 private:
  float laneX_;
  bool heardPassing_ = false;
};

}  // namespace kh
