#pragma once

#include <optional>

#include "chapters/journey/parking/course.h"

namespace kh::parking {

/// The player's car on its way: it follows a finger along one leg after another, and only forwards.
/// Points are in the car park's space.
class Drive {
 public:
  /// Adds the car and the checkpoints to `carPark`.
  explicit Drive(Node& carPark);

  const Sprite& car() const { return car_; }
  /// The end of the leg that the car is on; nothing after the last.
  std::optional<Vec2> nextCheckpoint() const;

  /// Takes hold of the car if it is under the finger.
  void grab(Vec2 finger);
  /// Whether the car is held and under the finger, however far that moved it. A car that lands on the
  /// checkpoint turns there; one that is flicked past it stays on its leg.
  bool follow(Vec2 finger);
  /// Whether the car was held.
  bool release();
  void hideBackLight() { backLight_.setVisible(false); }

 private:
  void takeCheckpoint();

  Sprite& car_;
  Sprite& backLight_;
  std::array<Rect, kLegs.size()> catchAreas_;
  std::size_t leg_ = 0;
  /// While the car is held: the point that a finger has to pass to move it.
  std::optional<Vec2> anchor_;
};

}  // namespace kh::parking
