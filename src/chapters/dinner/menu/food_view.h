#pragma once

#include "chapters/dinner/common/dinner_scene.h"
#include "chapters/dinner/common/tab_row.h"
#include "chapters/dinner/menu/dish_pages.h"

namespace kh {

/// The second scene of chapter 16: a dish is chosen for each of four courses, and left in `P17_ItemManage`.
class Phase17_FoodView : public DinnerScene, public Creatable<Phase17_FoodView> {
 public:
  Phase17_FoodView();

  /// Calls for a player who has gone away; the next touch cuts it.
  void Idle_Vocal();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void goToDinner();
  void openCourse(int course);
  void serve(int dish, Vec2 from);
  void land(int course, int dish);
  void celebrate();
  void PanelVocal();
  void playAppriciation();

  Skeleton& girl_;
  Sprite& menuPanel_;
  TabRow courseTabs_;
  DishPages dishes_;
  Sprite& next_;
  std::array<Sprite*, kCourses> plates_{};
  int selectedCategory_ = kStarter;
  /// Each holds the praise back for five seconds after a line.
  bool vocalBusy_ = false;
  bool praiseBusy_ = false;
  bool celebrated_ = false;
  SoundId idleVoice_ = 0;
};

}  // namespace kh
