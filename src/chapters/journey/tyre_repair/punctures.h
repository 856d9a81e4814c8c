#pragma once

#include <array>

#include "engine/scene/sprite.h"

namespace kh {

/// The tools that mend a puncture, in the order of their use.
enum class RepairTool { Pliers, Towel, Brush, Gum, Strips };

/// One hole in the tube, with a picture for each stage of its repair.
struct Puncture {
  /// Where the tools go when they work by themselves, which differs for the two holes.
  struct Moves {
    Vec2 pliersPosition;
    float pliersRotation;
    Vec2 pull;
    float pullLockSeconds;
    Vec2 gumPosition;
  };

  /// The picture that `tool` works on.
  Sprite& spotFor(RepairTool tool) const;
  /// Whether `tool` still has an effect here.
  bool takes(RepairTool tool) const;
  /// Whether the working end of `tool`, whose picture fills `box`, is on the spot.
  bool isReachedBy(RepairTool tool, const Rect& box) const;
  bool isDoneWith(RepairTool tool) const;

  /// One stroke of the towel or the brush. True for the stroke that finishes the spot.
  bool rub(RepairTool tool) const;
  /// Pliers appear at the nail, wiggle it out and throw it away, in 2.3 s.
  void pullNail() const;

  const Moves& moves;
  Sprite& mark;
  Sprite& dust;
  Sprite& glue;
  Sprite& patch;
  Sprite& nail;
  bool isGlued = false;
};

std::array<Puncture, 2> addPunctures(Node& view);

}  // namespace kh
