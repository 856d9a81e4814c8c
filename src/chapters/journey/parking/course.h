#pragma once

#include <array>

#include "engine/scene/sprite.h"

/// The way through the car park, and the car that takes it.
namespace kh::parking {

/// One straight stretch of the way.
struct Leg {
  /// A unit step along one axis.
  Vec2 direction;
  /// The car's rotation on it.
  float heading;
  /// The checkpoint at its end.
  Vec2 end;
};

inline constexpr Vec2 kStart{328.3, 137.41};
inline constexpr std::array<Leg, 4> kLegs{{{{0, 1}, 0, {335.29, 342.1}},
                                           {{1, 0}, 90, {707.68, 332.07}},
                                           {{0, 1}, 0, {691.71, 633.62}},
                                           {{-1, 0}, -90, {208.5, 615.62}}}};

/// Albert's car from above, at the start and nose up.
Sprite& addCar(Node& parent);

}  // namespace kh::parking
