/*
 * Walks through a fixed chain of states, testing each press against the one rectangle that the
 * present state offers. Tapping the wires hands over to the scene, which comes back with
 * offerWires if they were left broken, or with showWiresMended and then pointAtOpenDoor if they
 * were repaired. Throwing the lever back on ends the chain and reports the power restored.
 */
#include "chapters/dinner/blackout/fuse_box_popup.h"

namespace kh {
namespace {

constexpr Vec2 kBox{510, 441};
constexpr Vec2 kLeverUp{818, 505};
constexpr Vec2 kLeverDown{818, 272};
constexpr float kDoorFrameSeconds = 0.1f;

}  // namespace

// The door's sprite takes its picture from doorFrames_, so the frames must be initialised before
// it.
FuseBoxPopup::FuseBoxPopup(HouseScene& scene, Events events)
    : BlackoutView(scene),
      events_(std::move(events)),
      doorFrames_(scene.frames("FuseBox_DoorAnim%d.png", 1, 10)),
      box_(createSprite(*this, "FuseRepair_FuseBox1.png", kBox, 1)),
      door_(createSprite(*this, doorFrames_.front(), {375, 441}, 1)) {
  addVeil();
  leverUp_ = &createSprite(*this, "FuseRepair_FuseBox_HandleUp.png", kLeverUp);
  leverDown_ = &createSprite(*this, "FuseRepair_FuseBox_HandleDown.png", kLeverDown);
  leverDown_->setVisible(false);
  scene_.hints().BlinkHint(kLeverUp + Vec2(50, 20), 0.2f, kUntilHidden);
  scene_.TouchMethod(1.5f);
  scene_.playVocal("Short circuit is must be there.mp3");
}

Rect FuseBoxPopup::target() const {
  switch (fuseState_) {
    case State::PowerOn: return leverUp_->boundingBox();
    // Spans x 610 to 760 and y 371 to 521, on the closed door.
    case State::PowerOff: return {kBox + Vec2(100, -70), Size(150, 150)};
    case State::DoorOpen: return {kBox + Vec2(-30, 200), Size(60, 100)};
    // The open door hangs to the left, so the area starts a whole box width left of kBox.
    case State::Mended: return {kBox - Vec2(box_.size().width, 50), Size(200, 150)};
    case State::DoorShut: return leverDown_->boundingBox();
    // At the wires and once the power is back there is nothing to tap. The empty rectangle off the
    // screen makes press return early.
    default: return {OffscreenPosition, Size()};
  }
}

void FuseBoxPopup::press(Vec2 point) {
  // A miss leaves the hint blinking.
  if (!target().contains(point)) return;
  scene_.hints().HideHint();
  switch (fuseState_) {
    case State::PowerOn: return switchOff();
    case State::PowerOff: return openDoor();
    case State::DoorOpen: return lookAtWires();
    case State::Mended: return shutDoor();
    case State::DoorShut: return switchOn();
    default: return;
  }
}

void FuseBoxPopup::throwLever() {
  scene_.playSFX("electric board handle on off.mp3");
  leverUp_->setVisible(!leverUp_->isVisible());
  // Reads the value just changed above, so exactly one lever shows after each throw.
  leverDown_->setVisible(!leverUp_->isVisible());
  scene_.reward(kLeverUp - Vec2(30, 50));
}

void FuseBoxPopup::switchOff() {
  fuseState_ = State::PowerOff;
  throwLever();
  scene_.playVocal("Let me open this electricity box.mp3");
  scene_.hints().BlinkHint(kBox + Vec2(200, 0));
}

void FuseBoxPopup::openDoor() {
  scene_.reward(kBox);
  // Ten frames of 0.1 s take 1 s. The touch lock and the delay of the hint in offerWires are as
  // long, so the wires are offered once the door is open.
  door_.run(sequence(animate(doorFrames_, kDoorFrameSeconds),
                     [this] { scene_.playVocal("Oh no!! There's a disconnection of wires.mp3"); }));
  scene_.playSFX("electric board open.mp3");
  offerWires();
  scene_.TouchMethod(1);
}

void FuseBoxPopup::offerWires() {
  fuseState_ = State::DoorOpen;
  scene_.hints().BlinkHint(kBox + Vec2(20, 200), 1, kUntilHidden);
}

void FuseBoxPopup::lookAtWires() {
  // Set before the event, so that the wires cannot be opened twice. Only offerWires or
  // showWiresMended leads out of this state.
  fuseState_ = State::AtTheWires;
  TapSound();
  events_.wiresTapped();
}

void FuseBoxPopup::showWiresMended() {
  fuseState_ = State::Mended;
  box_.setPicture("FuseRepair_FuseBox2.png");
}

// Moves the hint alone. The door takes the tap because showWiresMended has already set the state.
void FuseBoxPopup::pointAtOpenDoor() {
  scene_.hints().BlinkHint(kBox - Vec2(box_.size().width / 2 + 30, 50), 0, kUntilHidden);
}

void FuseBoxPopup::shutDoor() {
  fuseState_ = State::DoorShut;
  scene_.reward(kBox, 0.8f);
  scene_.playSFX("electric board close.mp3");
  // The opening frames in reverse, again 1 s long, which the hint and the touch lock wait out.
  door_.run(animate({doorFrames_.rbegin(), doorFrames_.rend()}, kDoorFrameSeconds));
  scene_.hints().BlinkHint(kLeverDown + Vec2(40, -40), 1, kUntilHidden);
  scene_.TouchMethod(1);
}

void FuseBoxPopup::switchOn() {
  fuseState_ = State::PowerBack;
  throwLever();
  scene_.playVocal("Thank you so much, Albert. I was really scared.mp3");
  // Outlasts the 2 s after which the scene closes this view.
  scene_.TouchMethod(2.5f);
  events_.powerRestored();
}

}  // namespace kh
