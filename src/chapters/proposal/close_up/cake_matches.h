#pragma once

#include <functional>

#include "chapters/common/chapter_scene.h"
#include "chapters/proposal/close_up/cake_candles.h"

namespace kh {

/// The box of matches: it is opened, and a match is taken, struck along its strip and held to each wick.
/// A match that is let go falls and goes out; the wicks keep what they have.
class CakeMatches {
 public:
  CakeMatches(ChapterScene& scene, CakeCandles& candles, std::function<void()> onAllLit);

  /// The box slides in, from 0.5 s to 1.5 s from now.
  void bringIn();

  void press(Vec2 point);
  void drag(Vec2 point);
  void release();

 private:
  enum class Match { NotHeld, Unlit, OnStrip, Burning };

  bool isDraggingMatch() const { return match_ != Match::NotHeld; }
  void open();
  void take(Vec2 point);
  void strike(Vec2 finger, Vec2 tip);
  void ignite();
  void heatWicks(Vec2 tip);
  void letGo();

  ChapterScene& scene_;
  CakeCandles& candles_;
  std::function<void()> onAllLit_;
  ParticleSetup& bursts_;
  HintAnimation& hint_;
  Sprite& box_;
  Sprite& stick_;
  ParticleSystem& fire_;
  Match match_ = Match::NotHeld;
  Vec2 strikeStart_;
  bool open_ = false;
};

}  // namespace kh
