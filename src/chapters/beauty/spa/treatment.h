#pragma once

#include "chapters/beauty/spa/spa_tool.h"
#include "engine/base/geometry.h"

namespace kh {

class SpaView;

/// Where most finished tools sparkle.
inline constexpr Vec2 kMiddleOfFace{486, 453};

/// One move of the finger, in the scene layer's space.
struct FingerMove {
  Vec2 from;
  Vec2 to;
};

/// The rules of a family of spa tools, and the things on her face that they work on.
class Treatment {
 public:
  Treatment(const Treatment&) = delete;
  Treatment& operator=(const Treatment&) = delete;

  /// The tool has left the panel.
  virtual void pickUp(SpaTool /*tool*/) {}
  /// The tool in hand has followed the finger.
  virtual void use(SpaTool tool, FingerMove move) = 0;
  /// The tool sets off for the panel, finished or not.
  virtual void putDown(SpaTool /*tool*/) {}

 protected:
  explicit Treatment(SpaView& spa) : spa_(spa) {}
  ~Treatment() = default;

  SpaView& spa_;
};

}  // namespace kh
