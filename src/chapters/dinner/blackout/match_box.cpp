/*
 * Turns drags into lighting a candle: open the box, carry a match to the strip, strike it, then
 * hold its flame to the wick. matchStep_ says which stage is on and held_ whether a finger has the
 * match. press starts a hold, drag passes the finger to the handler of the stage, and release
 * undoes an unfinished move. Each stage that succeeds ends the hold through advanceTo, so the
 * player must press again for the next.
 */
#include "chapters/dinner/blackout/match_box.h"

#include <utility>

#include "chapters/common/cooldown.h"

namespace kh {
namespace {

constexpr Vec2 kBoxPoint{850, 327};
constexpr Vec2 kBoxAway = kBoxPoint + Vec2(800, 0);
constexpr float kTrayWidth = 50;

// The strip runs leftwards from (950, 257) to (860, 257).
constexpr Vec2 kStripStart = kBoxPoint + Vec2(100, -70);
constexpr Vec2 kStripEnd = kBoxPoint + Vec2(10, -70);
constexpr float kSnapReach = 50;
constexpr Rect kStrikeGrip = Rect::around(kStripStart, {60, 60});
constexpr Rect kIgnition = Rect::around(kStripEnd, {60, 120});
constexpr float kScrapeSeconds = 0.7f;

// From the finger to the match.
constexpr Vec2 kUnlitOffset{-50, 30};
// Differs from the offset used while dragging, so the match shifts by (20, -110) from the finger
// on the first move.
constexpr Vec2 kPickUpOffset{-90, 60};
constexpr Vec2 kBurningOffset{-70, -50};
/// Where the hint's hand stops: its fingertip has then brought a match within reach of the strip.
constexpr Vec2 kCarryHintEnd = kStripStart + Vec2(18, -44);

/// In screen coordinates, the squeeze included.
constexpr Rect kWick{520, 580, 80, 80};
constexpr int kMovesToLight = 5;

}  // namespace

// The glow and the flame are children of the match and travel with it, even when it is parked.
MatchBox::MatchBox(HouseScene& scene, std::function<void()> onCandleLit)
    : BlackoutView(scene),
      onCandleLit_(std::move(onCandleLit)),
      box_(createSprite(*this, "CandleBurning_Machis_Box1.png", kBoxAway)),
      match_(createSprite(*this, "CandleBurning_Machis_Stick1.png", OffscreenPosition)),
      glow_(createSprite(match_, "CandleBurning_CandleGlow.png", {3, 143})),
      flame_(createSprite(match_, "CandleBurning_CandleDFlame.png", {9, 143})) {
  glow_.setVisible(false);
  flame_.setVisible(false);
  // The box arrives after 0.2 + 0.5 = 0.7 s, which is also the delay of the hint below.
  box_.run(sequence(delay(0.2f), moveTo(0.5f, kBoxPoint)));
  scene_.hints().BlinkHint(kBoxPoint - Vec2(0, 40), 0.7f, kUntilHidden);
}

void MatchBox::press(Vec2 point) {
  Rect tray = box_.boundingBox();
  // Only the leftmost 50 of the open box gives out a match.
  tray.width = kTrayWidth;
  if (matchStep_ == Step::Closed && box_.contains(point)) {
    open();
  } else if (matchStep_ == Step::Open && tray.contains(point)) {
    hold();
    match_.setPosition(point + kUnlitOffset);
  } else if (matchStep_ == Step::MatchOnStrip && kStrikeGrip.contains(point)) {
    hold();
  } else if (matchStep_ == Step::MatchBurning && match_.contains(point)) {
    hold();
    match_.setPosition(point + kPickUpOffset);
  }
}

void MatchBox::drag(Vec2 point) {
  if (!held_) return;
  scene_.HideUI();
  switch (matchStep_) {
    case Step::Open: return carry(point);
    case Step::MatchOnStrip: return strike(point);
    // Only three steps can start a hold, so what remains here is the burning match.
    default: return carryFlame(point);
  }
}

void MatchBox::release() {
  // The scene also calls release before each press, so a call with nothing held must change
  // nothing.
  if (!std::exchange(held_, false)) return;
  if (matchStep_ == Step::Open) park(match_);
  // A burning match is neither parked nor moved back; it stays where it was dropped, to be picked
  // up again.
  if (matchStep_ == Step::MatchOnStrip) match_.setPosition(kStripStart);
  // The moves at the wick must therefore all come from one drag.
  candleTouchCount_ = 0;
}

void MatchBox::open() {
  scene_.hints().HideHint();
  matchStep_ = Step::Open;
  box_.setPicture("CandleBurning_Machis_Box2.png");
  scene_.reward(kStripStart);
  scene_.playSFX("match box open.mp3");
  scene_.hints().OneWayHintAnimation(0, box_.position() - Vec2(70, 30), kCarryHintEnd);
}

void MatchBox::hold() {
  scene_.hints().HideHint();
  TapSound();
  held_ = true;
}

void MatchBox::carry(Vec2 point) {
  match_.setPosition(point + kUnlitOffset);
  // At the end of the hint's path the finger is at (968, 213) and the match at (918, 243), about
  // 35 from the strip's start and so close enough to snap.
  if (distance(match_.position(), kStripStart) >= kSnapReach) return;
  match_.setPosition(kStripStart);
  scene_.reward(kStripStart);
  scene_.hints().OneWayHintAnimation(0, kStripStart - Vec2(10, 30), kStripEnd - Vec2(10, 30));
  advanceTo(Step::MatchOnStrip);
}

void MatchBox::strike(Vec2 point) {
  match_.setX(std::clamp(point.x, kStripEnd.x, kStripStart.x));
  // The clamp leaves x unchanged only within the strip: 900 stays 900 and may scrape, while 1000
  // becomes 950 and is silent.
  const bool onStrip = match_.position().x == point.x;
  if (onStrip && startCooldown(match_, kScrapeSeconds)) scene_.playSFX("stick hit match box.mp3");
  // Tests the finger, not the clamped match, so being level with the strip's end is not enough if
  // the finger is far above or below.
  if (!kIgnition.contains(point)) return;
  scene_.playSFX("match stick ingnite.mp3");
  match_.setPosition(kStripEnd);
  glow_.setVisible(true);
  flame_.setVisible(true);
  scene_.reward(kStripEnd);
  scene_.hints().OneWayHintAnimation(0, kStripEnd - Vec2(0, 30), {540, 540});
  advanceTo(Step::MatchBurning);
}

void MatchBox::carryFlame(Vec2 point) {
  match_.setPosition(point + kBurningOffset);
  // The glow's position is in the match's space and the wick's on the screen, hence the
  // conversion.
  const Rect heat(match_.toWorld(glow_.position()) - Vec2(30, 30), Size(80, 80));
  // Only moves that touch the wick are counted, and they need not follow one another. The first
  // four return here and the fifth lights the candle.
  if (!heat.intersects(kWick) || ++candleTouchCount_ < kMovesToLight) return;
  park(match_);
  box_.run(moveTo(0.5f, kBoxAway));
  // The step changes before the callback, so later presses find nothing to hold.
  advanceTo(Step::CandleLit);
  onCandleLit_();
}

void MatchBox::advanceTo(Step step) {
  matchStep_ = step;
  held_ = false;
  // Undoes the HideUI of drag, since the finger may still be down.
  scene_.ShowUI();
}

}  // namespace kh
