/*
 * Moves the car sideways through `targetX_`, which steer() and tilt() change and clamp to the road
 * before they place the sprite. A crash instead starts an animated swerve and stores its end in
 * `targetX_`, so that later steering goes on from there.
 */
#include "chapters/journey/race/player_car.h"

#include "engine/action/actions.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr Vec2 kStart{508.01, 176.34};
constexpr float kLeftmost = 256;
constexpr float kRightmost = 785;
constexpr float kScreenMiddle = 512;
constexpr float kSteeringStep = 7;
constexpr float kSteepestTilt = 7;

void shove(Node& car, float sideways) { car.run(moveTo(0.5f, car.position() + Vec2(sideways, 40))); }

}  // namespace

PlayerCar::PlayerCar()
    : Sprite("CarRaceView_PlayerCar.png"),
      backLight_(createSprite(*this, "CarRaceView_PlayerCar_BackLight.png", {27.51, -10.86}, 2)),
      targetX_(kStart.x) {
  setPosition(kStart);
  createSprite(*this, "CarRaceView_PlayerCarFrontLight.png", {31.5, 142.88}, 2);
  backLight_.setVisible(false);
}

// At exactly 512 both steps apply and cancel out, so the car holds its course.
void PlayerCar::steer(float fingerX) {
  if (fingerX <= kScreenMiddle) targetX_ -= kSteeringStep;
  if (fingerX >= kScreenMiddle) targetX_ += kSteeringStep;
  targetX_ = std::clamp(targetX_, kLeftmost, kRightmost);
  setX(targetX_);
}

void PlayerCar::tilt(float acceleration) {
  if (targetX_ < kLeftmost || targetX_ > kRightmost) return;
  const float wanted = targetX_ + 25 * acceleration;
  targetX_ = std::clamp(wanted, kLeftmost, kRightmost);
  // position().x is still the old place here, so the difference is this call's step. From rest,
  // 0.05 moves the car 1.25 and straightens it; 0.2 moves it 5 and leans it 0.6 degrees further.
  if (targetX_ != wanted || std::abs(targetX_ - position().x) <= 2) {
    straighten(0.1f);
  } else {
    setRotation(std::clamp(rotation() + 3 * acceleration, -kSteepestTilt, kSteepestTilt));
  }
  setX(targetX_);
}

// Reaches 25 to each side, 60 down and 80 up from the car's position.
Rect PlayerCar::crashBox() const { return {position() - Vec2(25, 60), Size(50, 140)}; }

bool PlayerCar::bounceOff(Node& other) {
  const float x = position().x;
  if (other.position().x > x) {
    const bool atKerb = x < kLeftmost;
    shove(other, atKerb ? 0 : 150);
    swerve(atKerb ? 10 : -10, -10, 0.3f);
  } else if (other.position().x < x) {
    const bool atKerb = x >= kRightmost;
    shove(other, atKerb ? -150 : 0);
    swerve(atKerb ? -10 : 10, 10, 0.2f);
  }
  return other.position().x != x;
}

// The two turns overlap and cancel out; the final rotateTo clears any lean that the car had before
// the crash.
void PlayerCar::swerve(float shift, float degrees, float seconds) {
  targetX_ = position().x + shift;
  run(sequence(
      together(rotateBy(0.3f, degrees), moveTo(seconds, {targetX_, position().y}), rotateBy(0.1f, -degrees)),
      rotateTo(0, 0)));
}

void PlayerCar::lurch() { run(moveBy(0.2f, {0, 60})); }

void PlayerCar::straighten(float seconds) { run(rotateTo(seconds, 0)); }

void PlayerCar::brake() {
  backLight_.setVisible(true);
  straighten(0.2f);
  straighten(0.1f);
}

}  // namespace kh
