/*
 * Carries out the work at the wheel in steps kept in task_: unbolt, take the wheel off, wait for
 * the tube, put the wheel on, replace the bolts, tighten them. The task decides what a press can
 * pick up, and a drag then moves either a bolt or the drill. Whether a bolt is in the wheel is
 * read from its picture's visibility. The pictures belong to the scene, so putAway has to clear
 * them, and callbacks tell the owner when to go on.
 */
#include "chapters/journey/tyre_repair/wheel_view.h"

#include <utility>

namespace kh {
namespace {

constexpr std::string_view kLooseBolt = "Phase12_Puncture_TyreBolt2.png";

struct BoltPlace {
  Vec2 wheel;
  Vec2 tray;
  bool mirroredInTray;
  Vec2 arrowOffset;
  float arrowRotation;
  Bob bob;
};

// The index of a bolt is shared by this table, bolts_ and the workshop's numbered hints, so the
// order must stay the same in all three.
constexpr BoltPlace kBolts[] = {
    {{470.02, 445.9}, {243.39, 190.32}, false, {0, 50}, 90, Bob::Up},
    {{481, 415.95}, {698.64, 168.36}, false, {50, 0}, 180, Bob::Right},
    {{468.02, 387.99}, {591.82, 146.44}, true, {0, -50}, 270, Bob::Down},
    {{455.04, 418.94}, {812.45, 142.44}, true, {-50, 0}, 0, Bob::Left},
};

constexpr Vec2 kDrillEntry{234.46 - 300, 175.34 - 300};
constexpr Vec2 kDrillHome{184.46, 235.34};
constexpr Vec2 kDrillAway{-300, -300};
constexpr Size kDrillGrip{300, 300};

constexpr Rect kWheelOnCar{426, 302, 240, 317};
constexpr Rect kWheelOnGround{364, 215, 240, 300};
constexpr Vec2 kWheelPull{-70, -70};

ActionPtr springHome() { return backOut(moveTo(0.2f, kDrillHome)); }

}  // namespace

WheelView::WheelView(Workshop& workshop, Events events)
    : workshop_(workshop),
      scene_(workshop.scene),
      events_(std::move(events)),
      car_(createSprite(scene_, "Phase12_Puncture_Car.png", {522.93, 468.86}, 3)),
      tyre_(createSprite(scene_, "Phase12_Puncture_Tyre_1.png", {526.92, 411.95}, 3)),
      bonnet_(createSprite(scene_, "Phase12_Puncture_Car_Bonet.png", {723.6, 476.85}, 5)),
      drill_(createSprite(scene_, "Phase12_Puncture_TyreDrill.png", kDrillEntry, 5)) {
  for (const BoltPlace& place : kBolts) {
    bolts_.push_back({createSprite(scene_, "Phase12_Puncture_TyreBolt1.png", place.wheel, 3),
                      createSprite(scene_, kLooseBolt, place.tray, 3)});
    // The tray's copy stays hidden until its bolt has been drilled out and has landed there.
    bolts_.back().inTray.setFlippedX(place.mirroredInTray).setVisible(false);
  }
  // The anchor near the top right puts the drill's position close to its tip, with the body
  // trailing down to the left.
  drill_.setAnchor({0.92, 0.92}).run(sequence(delay(0.5f), springHome()));
  scene_.TouchMethod(1);
  scene_.PlayVocal_G("Open all the bolt.mp3", 0.5f);
  workshop_.drillHint().OneWayHintAnimation(1, kDrillHome, kBolts[0].wheel - Vec2(20, 80), 100);
}

void WheelView::offerMendedWheel() {
  task_ = Task::PutWheelOn;
  tyre_.setPicture("Phase12_Puncture_Tyre_2.png");
  // The 3.5 s wait covers the time the tube view still lies on top.
  scene_.PlayVocal_G("Drag the wheel in.mp3", 3.5f);
  workshop_.hint().ShowTapHintHand({446.11, 304.13}, 0, 4);
}

void WheelView::putAway() {
  // The drill has already flown off, and the tray's bolts were shrunk to 0 as they were picked up,
  // so neither needs parking.
  for (Sprite* part : {&car_, &tyre_, &bonnet_}) park(*part);
  for (const Bolt& bolt : bolts_) park(bolt.inWheel);
}

void WheelView::press(Vec2 point) {
  switch (task_) {
    case Task::Unbolt:
    case Task::Tighten: return pickDrill(point);
    case Task::TakeWheelOff:
      // The rectangle narrows the touch to the wheel's place, and the picture's own test must
      // agree.
      if (kWheelOnCar.contains(point) && tyre_.contains(point)) takeWheelOff();
      return;
    case Task::PutWheelOn:
      if (kWheelOnGround.contains(point) && tyre_.contains(point)) putWheelOn();
      return;
    case Task::ReplaceBolts: return pickBolt(point);
    // Nothing can be picked up while the tube is being mended or after the last bolt.
    case Task::AwaitTube:
    case Task::Done: return;
  }
}

void WheelView::drag(Vec2 point) {
  scene_.HideUI();
  // Without a bolt in the hand the drag can only be the drill's, as the scene calls this only
  // while something is held.
  if (carried_) return carryBolt(point);
  drill_.setPosition(point);
  drillBolt();
}

void WheelView::release() {
  if (holdsDrill_) {
    scene_.TouchMethod(0.5f);
    returnDrill();
  } else {
    // A bolt dropped away from a hole shows up in the tray again.
    carriedFrom_->setScale(1);
    dropCarriedBolt();
  }
}

void WheelView::pickDrill(Vec2 point) {
  if (!drill_.contains(point) || !Rect::around(drill_.position(), kDrillGrip).contains(point)) return;
  workshop_.drillHint().HideHint();
  workshop_.hint().HideHint();
  holdsDrill_ = true;
  // The shake has no end of its own, and returnDrill stops it.
  drill_.setPosition(point).run(forever(sequence(moveBy(0.05f, {3, 3}), moveBy(0.05f, {-3, -3}))));
  TapSound();
  pointAtBolts(task_ == Task::Unbolt);
}

void WheelView::drillBolt() {
  const Rect body = drill_.boundingBox();
  // The tip is a 10 by 10 box: with the body's right at 400 and its top at 500 it covers x 397 to
  // 407 and y 460 to 470.
  const Rect tip(body.right() - 3, body.top() - 40, 10, 10);
  for (std::size_t index = 0; index < bolts_.size(); ++index) {
    Bolt& bolt = bolts_[index];
    if (!tip.contains(bolt.inWheel.position())) continue;
    // The task is read again for each bolt, because unbolting the last one changes it in the
    // middle of the loop.
    if (task_ == Task::Unbolt && bolt.inWheel.isVisible()) unbolt(index);
    if (task_ == Task::Tighten && !bolt.isTight) tighten(bolt);
  }
}

void WheelView::unbolt(std::size_t index) {
  const Bolt& bolt = bolts_[index];
  workshop_.hint(index).HideArrowHint();
  // Hidden before the copy starts its flight, since boltsInWheel below counts visible bolts.
  bolt.inWheel.setVisible(false);
  audio().playEffect("screw driver.mp3");
  Workshop::celebrate(bolt.inWheel);
  const auto land = [&inTray = bolt.inTray] {
    inTray.setVisible(true);
    audio().playEffect("screw put.mp3");
  };
  createSprite(scene_, kLooseBolt, bolt.inWheel.position(), 5)
      .run(sequence(jumpTo(1.5f, bolt.inTray.position(), 150), land, removeSelf()));
  if (boltsInWheel() > 0) return;

  task_ = Task::TakeWheelOff;
  // The drill first springs home and then leaves, as returnDrill puts this move after its own.
  returnDrill(moveTo(0.5f, kDrillAway));
  scene_.TouchMethod(1);
  playVoice("Drag the wheel out.mp3");
  workshop_.hint().ShowTapHintHand({536.96, 376.01});
}

void WheelView::tighten(Bolt& bolt) {
  workshop_.hideArrows();
  bolt.isTight = true;
  audio().playEffect("screw driver.mp3");
  Workshop::celebrate(bolt.inWheel);
  if (!std::ranges::all_of(bolts_, &Bolt::isTight)) return;

  task_ = Task::Done;
  // The owner hears of the drill only at the end of this move, but of the tight bolts at once, so
  // the thanks start before the close-up is cleared.
  returnDrill(sequence(moveTo(0.5f, kDrillAway), events_.drillHasLeft));
  scene_.TouchMethod(0.7f);
  events_.boltsAreTight();
}

void WheelView::returnDrill(ActionPtr then) {
  holdsDrill_ = false;
  workshop_.hideArrows();
  scene_.ShowUI();
  // Must come before the way home, or the shake from pickDrill would go on.
  drill_.stopAllActions();
  drill_.run(sequence(springHome(), std::move(then)));
}

void WheelView::takeWheelOff() {
  // Changed before the wheel moves, so that another press during the 0.5 s can't pull it twice.
  task_ = Task::AwaitTube;
  workshop_.hint().HideHint();
  scene_.TouchMethod(0.5f);
  audio().playEffect("wheel take out.mp3");
  tyre_.run(sequence(moveBy(0.5f, kWheelPull), events_.wheelIsOff));
}

void WheelView::putWheelOn() {
  task_ = Task::ReplaceBolts;
  workshop_.hint().HideHint();
  audio().playEffect("wheel take out.mp3");
  // Undoes takeWheelOff exactly: from (456.92, 341.95) back to (526.92, 411.95), where the bolt
  // positions fit the wheel again.
  tyre_.run(moveBy(0.5f, -kWheelPull));
  scene_.PlayVocal_G("put all bolts in their place.mp3", 0.5f);
  workshop_.hint().OneWayHintAnimation(0.5f, kBolts[0].tray, kBolts[0].wheel - Vec2(0, 80));
}

void WheelView::pickBolt(Vec2 point) {
  const auto picked = std::ranges::find_if(
      bolts_, [point](const Bolt& bolt) { return bolt.inTray.isVisible() && bolt.inTray.contains(point); });
  if (picked == bolts_.end()) return;
  workshop_.hint().HideHint();
  carriedFrom_ = &picked->inTray;
  // Shrunk rather than hidden, and restored by release if the bolt finds no hole.
  carriedFrom_->setScale(0);
  TapSound();
  carried_ = &createSprite(scene_, kLooseBolt, point, 5);
  // Arrows mark the holes that are still empty.
  pointAtBolts(false);
}

void WheelView::carryBolt(Vec2 point) {
  carried_->setPosition(point + Vec2(0, wideMargin()));
  // Any empty hole takes any bolt, so bolts needn't return to where they came from.
  const auto hole = std::ranges::find_if(bolts_, [this](const Bolt& bolt) {
    return !bolt.inWheel.isVisible() && carried_->contains(bolt.inWheel.position());
  });
  if (hole == bolts_.end()) return;

  workshop_.hideArrows();
  hole->inWheel.setVisible(true);
  audio().playEffect("screw put.mp3");
  Workshop::celebrate(hole->inWheel);
  // The tray's copy stays at scale 0, because this bolt is used up.
  dropCarriedBolt();
  scene_.TouchMethod(0.7f);
  scene_.ShowUI();
  if (boltsInWheel() < bolts_.size()) return;

  task_ = Task::Tighten;
  scene_.PlayVocal_G("now Close all the bolt.mp3", 0.2f);
  scene_.TouchMethod(1);
  workshop_.hint().ShowTapHintHand(kDrillHome, 180, 0.3f);
  // The drill comes back from off the screen, where the last unbolting sent it.
  drill_.run(springHome());
}

// Needs a carried bolt. The pointer is cleared as the picture goes, so it can't be used again.
void WheelView::dropCarriedBolt() { std::exchange(carried_, nullptr)->removeFromParent(); }

void WheelView::pointAtBolts(bool inWheel) const {
  for (std::size_t index = 0; index < bolts_.size(); ++index) {
    // True points at the bolts in the wheel, false at the empty holes.
    if (bolts_[index].inWheel.isVisible() != inWheel) continue;
    const BoltPlace& place = kBolts[index];
    workshop_.hint(index).ShowArrowHint(place.wheel + place.arrowOffset, place.arrowRotation, 0.1f,
                                        place.bob);
  }
}

std::size_t WheelView::boltsInWheel() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(bolts_, [](const Bolt& bolt) { return bolt.inWheel.isVisible(); }));
}

}  // namespace kh
