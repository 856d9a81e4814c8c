#pragma once

#include "chapters/common/pause_hot_spot.h"
#include "chapters/home/bedroom/bed_book.h"
#include "chapters/home/bedroom/pillows.h"
#include "chapters/home/common/cleaning_tools.h"
#include "chapters/home/common/rubbish_bin.h"

namespace kh {

/// Chapter 1: Maria's bedroom is cleaned up. Rubbish, tools, book and pillows follow one another.
class Phase2_HouseCleanUp : public HouseworkScene, public Creatable<Phase2_HouseCleanUp> {
 public:
  Phase2_HouseCleanUp();

  /// In this chapter Maria goes back to "Idle" after the line.
  void explain(std::string_view voice) override;

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void Create_PlayArea();
  void offerTools();
  void offerBook();
  void admire();

  PauseHotSpot& pauseHotSpot_;
  Pillows pillows_;
  BedBook book_;
  CleaningTools tools_;
  RubbishBin rubbish_;
};

}  // namespace kh
