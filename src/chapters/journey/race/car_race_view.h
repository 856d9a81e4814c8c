#pragma once

#include <vector>

#include "chapters/common/chapter_scene.h"
#include "chapters/journey/race/player_car.h"
#include "chapters/journey/race/road.h"
#include "chapters/journey/race/traffic_car.h"

namespace kh {

/// Chapter 11: Albert drives to Maria's, steered by a finger on either half of the screen. The race cannot
/// be lost: a crash slows the car, and the first spike pushes the tyre repair over this scene.
/// Distances are design units a frame.
class Phase12_CarRaceView : public ChapterScene, public Creatable<Phase12_CarRaceView> {
 public:
  Phase12_CarRaceView();

  /// For a host that reports the device's sideways acceleration, or cancels touches. None does yet.
  void onAcceleration(float x) { car_.tilt(x); }
  void onTouchesCancelled(Vec2 point) { onTouchesEnded(point); }
  /// Takes 5 off the speed now and once a second, until the car stands.
  void decreaseSpeed();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  void update(float seconds) override;

  PlayerCar& playerCar();
  void randomCar();
  void DownGoingCar(float laneX);
  void pressStart();
  void Start_Vocal();
  void startRace();
  void increaseSpeed();
  static void CheckAdMethod();

  void steer();
  void moveTraffic(float distance);
  void puncture();
  void callPunctureView();
  void removeSpike();
  void finish();

  HintAnimation& hint_;
  Road road_;
  PlayerCar& car_;
  std::vector<TrafficCar*> traffic_;
  Layer& startOverlay_;
  Sprite& startButton_;
  float speed_ = 0;
  bool racing_ = false;
  bool touchHeld_ = false;
  bool spikesRemoved_ = false;
};

}  // namespace kh
