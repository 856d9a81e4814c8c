#pragma once

#include "chapters/common/pause_hot_spot.h"
#include "chapters/home/common/cleaning_tools.h"
#include "chapters/home/common/rubbish_bin.h"
#include "chapters/home/common/tidy_up.h"
#include "chapters/home/find_phone/clutter.h"
#include "chapters/home/find_phone/spotlight.h"

namespace kh {

/// Chapter 2: the phone is found in the dark living room, by the spotlight or by the hint button. Then
/// rubbish, tools and tidying follow one another.
class Phase4_FindThePhone : public HouseworkScene, public Creatable<Phase4_FindThePhone> {
 public:
  Phase4_FindThePhone();

  /// About one time in five, Maria says that this is the wrong place.
  void WorngAppreciation();

 private:
  enum class Stage { Search, Housework };

  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void Create_PlayArea();
  void search(Vec2 point);
  void findPhone();
  void thankForPhone();
  void offerTools();
  void offerTidyUp();
  void tidy(Vec2 point);
  void celebrate();

  PauseHotSpot& pauseHotSpot_;
  Sprite& hintButton_;
  /// Shared by the spotlight and the bin.
  HintAnimation& roomHint_;
  Clutter clutter_;
  Spotlight spotlight_;
  RubbishBin rubbish_;
  CleaningTools tools_;
  TidyUp tidyUp_;
  Stage stage_ = Stage::Search;
};

}  // namespace kh
