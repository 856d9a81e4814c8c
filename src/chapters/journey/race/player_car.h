#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// Albert's car. It only moves sideways; the road does the travelling.
class PlayerCar : public Sprite {
 public:
  PlayerCar();

  /// One frame's steering towards the half of the screen that holds `fingerX`.
  void steer(float fingerX);
  /// Steering by the device's sideways acceleration, in g.
  void tilt(float acceleration);

  /// The part that traffic can hit, in the parent's space.
  Rect crashBox() const;
  /// Knocks the two cars apart. False if they are exactly in line, when neither gives way.
  bool bounceOff(Node& other);
  /// The jolt of a puncture, which leaves the car further up the screen.
  void lurch();
  void straighten(float seconds);
  void brake();

 private:
  void swerve(float shift, float degrees, float seconds);

  Sprite& backLight_;
  float targetX_;
};

}  // namespace kh
