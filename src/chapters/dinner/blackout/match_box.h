#pragma once

#include "chapters/dinner/blackout/blackout_view.h"

namespace kh {

/// The box of matches, which slides in: it is opened, and a match is taken, struck and held to the wick.
class MatchBox : public BlackoutView {
 public:
  MatchBox(HouseScene& scene, std::function<void()> onCandleLit);

  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

 private:
  /// It only moves forward, and each move ends the hold.
  enum class Step { Closed, Open, MatchOnStrip, MatchBurning, CandleLit };

  void open();
  void hold();
  void carry(Vec2 point);
  void strike(Vec2 point);
  void carryFlame(Vec2 point);
  void advanceTo(Step step);

  std::function<void()> onCandleLit_;
  Sprite& box_;
  Sprite& match_;
  Sprite& glow_;
  Sprite& flame_;
  Step matchStep_ = Step::Closed;
  bool held_ = false;
  int candleTouchCount_ = 0;
};

}  // namespace kh
