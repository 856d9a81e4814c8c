#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/common/decorated_bedroom.h"
#include "chapters/home/balloons/ballon_create.h"
#include "chapters/home/decoration/decoration_panels.h"

namespace kh {

/// Chapter 5: Maria's bedroom is decorated for the evening, for as long as the player likes. The choices
/// stay in `game.selectedSubPanelHouseDecoration` for the proposal.
class Phase3_HouseDecoration : public ChapterScene, public Creatable<Phase3_HouseDecoration> {
 public:
  Phase3_HouseDecoration();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void openCategory(int category);
  void closeCategory();
  void choose(int choice);
  void pointAtBackButton();
  void celebrateFullRoom();
  void finish();

  ParticleSetup& particles_;
  HintAnimation& hint_;
  DecoratedBedroom room_;
  PauseHotSpot& pauseHotSpot_;
  Sprite& done_;
  Skeleton& maria_;
  CategoryPanel& categories_;
  ChoicePanel& choices_;
  BallonCreate* balloons_ = nullptr;
  int category_ = 0;
};

}  // namespace kh
