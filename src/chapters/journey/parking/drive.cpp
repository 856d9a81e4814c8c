/*
 * Moves the car along the route after a finger. grab() sets an anchor, follow() measures the
 * finger's travel along the current leg and moves car and anchor forward, and release() clears the
 * anchor. Entering a leg's catch area snaps the car to the checkpoint and starts the next leg.
 */
#include "chapters/journey/parking/drive.h"

#include <utility>

#include "runtime/factories.h"

namespace kh::parking {
namespace {

constexpr int kUnderTheGroundZ = -1;

// Signed distance from `over` to `point` along `direction`, ignoring any sideways part: with {-1,
// 0}, a point 30 to the left gives 30.
float lead(Vec2 point, Vec2 over, Vec2 direction) {
  return (point.x - over.x) * direction.x + (point.y - over.y) * direction.y;
}

}  // namespace

Drive::Drive(Node& carPark)
    : car_(addCar(carPark)),
      backLight_(createSprite(car_, "P13_PlayerCar_Back-Light.png", {39.99, -8.36}, 2)) {
  hideBackLight();
  std::ranges::transform(kLegs, catchAreas_.begin(), [&](const Leg& leg) {
    return createSprite(carPark, "Setting_Camera.png", leg.end, kUnderTheGroundZ).boundingBox();
  });
}

std::optional<Vec2> Drive::nextCheckpoint() const {
  return leg_ < kLegs.size() ? std::optional(kLegs[leg_].end) : std::nullopt;
}

void Drive::grab(Vec2 finger) {
  if (car_.contains(finger)) anchor_ = car_.position();
}

bool Drive::follow(Vec2 finger) {
  if (!anchor_ || !car_.contains(finger)) return false;
  // After the last leg there is no entry in kLegs to read, but the car still counts as held.
  if (leg_ == kLegs.size()) return true;
  const Vec2 direction = kLegs[leg_].direction;
  if (lead(finger, *anchor_, direction) <= 0) return true;

  anchor_ = finger;
  // After a turn the finger may be behind the car's centre, and a parked car is right behind its tail.
  car_.setPosition(car_.position() + direction * std::max(0.0f, lead(finger, car_.position(), direction)));
  if (catchAreas_[leg_].contains(car_.position())) takeCheckpoint();
  return true;
}

void Drive::takeCheckpoint() {
  car_.setPosition(kLegs[leg_].end);
  if (++leg_ < kLegs.size()) car_.setRotation(kLegs[leg_].heading);
}

bool Drive::release() { return std::exchange(anchor_, std::nullopt).has_value(); }

}  // namespace kh::parking
