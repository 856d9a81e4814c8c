#pragma once

#include <array>

#include "chapters/common/chapter_scene.h"
#include "chapters/common/story_panel.h"
#include "chapters/home/balloons/ballon_create.h"

namespace kh {

/// The first scene of chapter 17: in the room as it was decorated in chapter 5, the balloons are popped,
/// and two taps on the gift that they hid lead to its close-up.
class Phase18_ProposeView : public ChapterScene, public Creatable<Phase18_ProposeView> {
 public:
  Phase18_ProposeView();

 private:
  /// The line that is spoken now, or next.
  enum class Step { AdmireRoom, PopBalloons, FindGift };
  /// What a tap on the gift does.
  enum class GiftTap { Nothing, SeatsTheCouple, OpensCloseUp };

  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void Create_PlayArea();
  void StoryAction(Step step);
  void say(const StoryLine& line);
  void armBalloons();
  void revealGift();
  void tapGift();
  void blackOut();
  void seatCouple();

  HintAnimation& hint_;
  PauseHotSpot& pauseHotSpot_;
  StoryPanel& panel_;
  std::array<Sprite*, 2> balloonRemains_{};
  Sprite* gift_ = nullptr;
  Skeleton* albert_ = nullptr;
  Skeleton* maria_ = nullptr;
  BallonCreate* balloons_ = nullptr;
  GiftTap giftTap_ = GiftTap::Nothing;
};

}  // namespace kh
