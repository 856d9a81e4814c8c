#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/journey/parking/control_buttons.h"
#include "chapters/journey/parking/drive.h"
#include "chapters/journey/parking/live_hint.h"
#include "chapters/journey/parking/obstacles.h"

namespace kh {

/// Chapter 12: Albert parks at Maria's house, and sounds his horn until she looks out.
class Phase13_ParkingView : public ChapterScene, public Creatable<Phase13_ParkingView> {
 public:
  Phase13_ParkingView();

  /// For a host that cancels touches. None does yet.
  void onTouchesCancelled(Vec2 point);

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  Sprite& addCarParkAndSpace();
  void Start_Vocal();
  void CallLiveHint();
  void pointToNextCheckpoint();

  void watchCar();
  void endDriving();
  void fail();
  void succeed();
  void createOutSideView();

  HintAnimation& dragHint_;
  HintAnimation& spaceHint_;
  Sprite& space_;
  Sprite& hintButton_;
  parking::ControlButtons controls_;
  parking::Drive drive_;
  parking::Obstacles obstacles_;
  parking::LiveHint liveHint_;
};

}  // namespace kh
