#pragma once

#include "chapters/common/pause_hot_spot.h"
#include "chapters/common/story_panel.h"
#include "chapters/dinner/common/dinner_scene.h"
#include "chapters/dinner/eating/feeding.h"

namespace kh {

/// Chapter 16 ends: at the table and with the dishes that were chosen, the two toast, are fed and talk.
class Phase17_FoodEatingView : public DinnerScene, public Creatable<Phase17_FoodEatingView> {
 public:
  Phase17_FoodEatingView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override { feeding_.drag(point); }
  void onTouchesEnded(Vec2 /*point*/) override { feeding_.release(); }

  void Create_PlayArea();
  void layTable();
  void startDialogue();
  void StoryAction();
  void finish();

  ParticleSetup& particles_;
  PauseHotSpot& pauseHotSpot_;
  /// Leads back to the menu.
  HotSpot& backSpot_;
  Skeleton& couple_;
  Feeding feeding_;
  StoryPanel& panel_;
  std::size_t step_ = 0;
};

}  // namespace kh
