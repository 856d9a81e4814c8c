#pragma once

#include <bitset>

#include "chapters/common/choice_row.h"
#include "chapters/common/pause_hot_spot.h"
#include "chapters/dinner/common/dinner_scene.h"
#include "chapters/dinner/common/tab_row.h"
#include "chapters/dinner/common/table_setting.h"

namespace kh {

/// Chapter 16 begins: the dining table gets its cloth, flowers, candles and plates. The choices are left in
/// `SelectedTableDecorationItem`.
class Phase17_TableDecoration : public DinnerScene, public Creatable<Phase17_TableDecoration> {
 public:
  Phase17_TableDecoration();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void Create_PlayArea();
  void openCategory(int category);
  void choose(int choice);
  void layTable(int choice);
  void PanelVocal();
  void playAppriciation();

  ParticleSetup& particles_;
  ParticleSetup& secondParticles_;
  HintAnimation& hint_;
  PauseHotSpot& pauseHotSpot_;
  Sprite& next_;
  Skeleton& girl_;
  Layer& decorationPanel_;
  TabRow categoryTabs_;
  ChoiceRow choiceButtons_;
  FlameSets flameSets_;
  /// One for each category, then the left plate.
  std::vector<Sprite*> tableItems_;
  int selectedCategory_ = kTablecloth;
  std::bitset<TabRow::kCount> categoryChosen_;
  bool decorationComplete_ = false;
};

}  // namespace kh
