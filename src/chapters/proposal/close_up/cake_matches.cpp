/*
 * Carries one match through its states, from box to strip to wick, driven by the scene's press,
 * drag and release. Each drag places the stick under the finger and then either strikes it or,
 * once it burns, passes its tip to the candles. `match_` decides which, and a drag or release
 * without a held match does nothing. When the last wick burns, the box and stick leave and the
 * owner is told.
 */
#include "chapters/proposal/close_up/cake_matches.h"

#include <utility>

namespace kh {
namespace {

constexpr Vec2 kBoxPoint{809, 324};
constexpr Vec2 kBoxSlide{600, 0};
constexpr Vec2 kFingerToStick{-50, 50};
constexpr Rect kStrip{771, 287, 117, 28};
constexpr float kStrokeLength = 70;

}  // namespace

CakeMatches::CakeMatches(ChapterScene& scene, CakeCandles& candles, std::function<void()> onAllLit)
    : scene_(scene),
      candles_(candles),
      onAllLit_(std::move(onAllLit)),
      bursts_(scene.add<ParticleSetup>(100)),
      hint_(scene.add<HintAnimation>(100)),
      box_(createSprite(scene, "Ph18_Machise1.png", kBoxPoint + kBoxSlide, 30)),
      stick_(createSprite(scene, "Zq_MatchBoxSali.png", OffscreenPosition, 101)),
      fire_(AddParticle(stick_, "BrasqFirePArticle.plist", {10, 94}, Emission::Stopped, WhenDone::Stay, 0)) {
  // The box's own picture is the drawn-out tray; the sleeve over it always shows.
  box_.setOpacity(0);
  createSprite(box_, "Ph18_Machise2.png", box_.size().centre(), 30);
  fire_.setMotion(ParticleSystem::Motion::WithEmitter);
}

void CakeMatches::bringIn() {
  box_.run(sequence(delay(0.5f), moveBy(1, -kBoxSlide)));
  scene_.after(1.6f, [this] { hint_.ShowTapHintHand(box_.position()); });
}

void CakeMatches::press(Vec2 point) {
  if (!box_.contains(point) || box_.isBusy()) return;
  hint_.HideHint();
  // The first tap only opens the box; each later one takes a match.
  if (std::exchange(open_, true)) {
    take(point);
  } else {
    open();
  }
}

void CakeMatches::open() {
  audio().playEffect("common tap.mp3");
  hint_.RoundHint(box_.position());
  box_.setOpacity(255);
}

void CakeMatches::take(Vec2 point) {
  scene_.HideUI();
  // A match that is already held keeps its state, so a burning one goes on burning.
  if (!isDraggingMatch()) match_ = Match::Unlit;
  TapButtonSound();
  stick_.stopAllActions();
  stick_.setPosition(point + kFingerToStick);
  hint_.OneWayHintAnimation(0, {751, 250}, {871, 250});
}

void CakeMatches::drag(Vec2 point) {
  if (!isDraggingMatch()) return;
  const Rect stick = stick_.setPosition(point + kFingerToStick).boundingBox();
  // The upper left corner of the picture, near which the fire is attached, counts as the head.
  const Vec2 tip{stick.x, stick.y + stick.height};
  if (match_ == Match::Burning) {
    heatWicks(tip);
  } else {
    strike(point, tip);
  }
}

// The tip decides whether the match is on the strip, but the finger measures the stroke, in a
// straight line from where it was on entry. Leaving the strip starts it over. Entering with the
// finger at (850, 250), the match is still unlit at (920, 250), 70 away, and ignites at (921,
// 250).
void CakeMatches::strike(Vec2 finger, Vec2 tip) {
  if (!kStrip.contains(tip)) {
    match_ = Match::Unlit;
  } else if (match_ == Match::Unlit) {
    match_ = Match::OnStrip;
    hint_.HideHint();
    strikeStart_ = finger;
  } else if (distance(strikeStart_, finger) > kStrokeLength) {
    ignite();
  }
}

void CakeMatches::ignite() {
  audio().playEffect("match stick ingnite.mp3");
  match_ = Match::Burning;
  fire_.restart();
  hint_.HideHint();
  if (const auto wick = candles_.nextUnlit()) hint_.RoundHint(*wick);
}

void CakeMatches::heatWicks(Vec2 tip) {
  const auto lit = candles_.heat(tip);
  if (!lit) return;
  hint_.HideHint();
  bursts_.ResetParticle(Burst::ToolComplete, *lit);
  if (candles_.nextUnlit()) return;
  // Has to come before the finger lifts: `release` then finds nothing held and does not start the
  // fall on top of the moves below.
  letGo();
  scene_.Touch_Method(1);
  box_.run(sequence(delay(0.5f), moveBy(0.5f, kBoxSlide)));
  stick_.run(moveTo(0.5f, {stick_.position().x, -300}));
  onAllLit_();
}

void CakeMatches::release() {
  if (!isDraggingMatch()) return;
  letGo();
  hint_.HideHint();
  // Touch stays off until the stick has fallen, and comes back together with the hint at the box.
  scene_.DisableTouch();
  fire_.stop();
  stick_.run(sequence(moveBy(1, {0, -1000}), [this] {
    hint_.RoundHint(box_.position());
    scene_.EnableTouch();
  }));
}

void CakeMatches::letGo() {
  scene_.ShowUI();
  match_ = Match::NotHeld;
}

}  // namespace kh
