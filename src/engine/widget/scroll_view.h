#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace kh {

/// A window on taller content that a finger drags up and down. Let go, the content coasts, and springs
/// back from beyond either end. The view is anchored at its lower left corner.
class ScrollView : public Node {
 public:
  /// The content is as wide as the view and at least as high, and starts with its top at the view's.
  ScrollView(Size size, float contentHeight);

  /// The parent of what scrolls. Actions may move it anywhere: only a touch makes it keep to its ends.
  Node& content() const { return content_; }

  /// On at first. While off the view lets touches through; its buttons still hear theirs.
  bool isTouchEnabled() const { return touchEnabled_; }
  ScrollView& setTouchEnabled(bool enabled);

  bool clipsChildren() const override { return true; }

 protected:
  void update(float seconds) override;

 private:
  friend class Button;  // It swallows its touches, and hands them on.

  struct Grip {
    int finger;
    /// In the view's space: where it came down, and once it drags, where it last was.
    float y;
    bool drags = false;
  };

  bool grab(const Touch& touch);
  /// Returns whether the touch is dragging the content.
  bool drag(const Touch& touch);
  void letGo(int finger);

  void coast(float seconds);
  /// How far the content's y would be beyond the nearer end; 0 between them.
  float overshoot(float y) const;

  Node& content_;
  bool touchEnabled_ = true;
  std::optional<Grip> grip_;
  bool coasting_ = false;
  float draggedThisStep_ = 0;
  float speed_ = 0;  // Units a second, upwards.
};

}  // namespace kh
