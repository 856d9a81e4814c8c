#pragma once

#include <array>

#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the views of the tyre repair work with: their scene, and its hint layers.
class Workshop {
 public:
  explicit Workshop(ChapterScene& owner);

  /// Hint 0 prompts each step; hints 0 to 3 also point at a bolt or a puncture each.
  HintAnimation& hint(std::size_t index = 0) const { return *hints_[index]; }
  HintAnimation& drillHint() const { return *hints_.back(); }
  void hideArrows() const;

  /// The burst and chime with which a piece of work is done.
  static void celebrate(const Node& piece);

  ChapterScene& scene;

 private:
  std::array<HintAnimation*, 11> hints_;
};

/// A close-up in which one thing at a time is picked up, carried and let go. Points are in the scene
/// layer's space.
class RepairView {
 public:
  virtual ~RepairView() = default;

  virtual bool isHolding() const = 0;
  /// Called only while nothing is held.
  virtual void press(Vec2 point) = 0;
  /// These two only while something is.
  virtual void drag(Vec2 point) = 0;
  virtual void release() = 0;
};

}  // namespace kh
