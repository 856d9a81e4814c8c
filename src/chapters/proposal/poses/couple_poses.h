#pragma once

#include <vector>

#include "chapters/common/chapter_scene.h"
#include "chapters/common/pause_hot_spot.h"
#include "chapters/common/thumb_panel.h"

namespace kh {

/// The last scene of chapter 17: the couple takes whichever of nine poses the player picks.
class Phase18_ProposeView2 : public ChapterScene, public Creatable<Phase18_ProposeView2> {
 public:
  Phase18_ProposeView2();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void Create_PlayArea();
  void showPose(int index);
  static void AppreciationVocal();
  void finish();

  ParticleSetup& particles_;
  HintAnimation& hint_;
  PauseHotSpot& pauseHotSpot_;
  Sprite& done_;
  ThumbPanel panel_;
  std::vector<Skeleton*> poses_;
};

}  // namespace kh
