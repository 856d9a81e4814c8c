#pragma once

#include <functional>
#include <vector>

#include "chapters/common/pause_hot_spot.h"
#include "runtime/hint_animation.h"
#include "runtime/screen.h"

namespace kh {

/// The 48 party balloons that bob on the bedroom floor. They are hidden until they are given a pattern,
/// and cannot be popped until the layer is armed. Every touch also reaches the scene below.
class BallonCreate : public Screen, public Creatable<BallonCreate> {
 public:
  BallonCreate();

  /// Adds the layer to a scene, at z 0.
  static BallonCreate& addTo(Node& scene);

  /// Shows every balloon, in colour pattern 0 to 4. With any other `style` they keep their pictures.
  void BallonTexture(int style);
  /// From now on a tap pops the topmost balloon under it. `onAllPopped` is called at the 48th pop.
  void arm(std::function<void()> onAllPopped) { onAllPopped_ = std::move(onAllPopped); }
  /// Each pop hides what it shows.
  HintAnimation& hint() { return hint_; }

 private:
  struct Balloon {
    Sprite& sprite;
    /// The number in the names of its picture and of its burst.
    int kind = 1;
  };

  bool onTouchesBegan(Vec2 point) override;
  void pop(const Balloon& balloon);

  HintAnimation& hint_;
  PauseHotSpot& pauseHotSpot_;
  std::vector<Balloon> balloons_;
  std::size_t popped_ = 0;
  std::function<void()> onAllPopped_;
};

}  // namespace kh
