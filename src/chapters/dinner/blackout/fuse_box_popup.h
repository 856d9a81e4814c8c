#pragma once

#include "chapters/dinner/blackout/blackout_view.h"

namespace kh {

/// The fuse box from close by: power off, door open, wires mended, door shut, power on.
class FuseBoxPopup : public BlackoutView {
 public:
  struct Events {
    std::function<void()> wiresTapped;
    std::function<void()> powerRestored;
  };

  FuseBoxPopup(HouseScene& scene, Events events);

  /// The wires were left broken, and are to be tapped again.
  void offerWires();
  void showWiresMended();
  void pointAtOpenDoor();

  void press(Vec2 point) override;

 private:
  enum class State { PowerOn, PowerOff, DoorOpen, AtTheWires, Mended, DoorShut, PowerBack };

  /// Where to tap to leave the present state.
  Rect target() const;
  void throwLever();
  void switchOff();
  void openDoor();
  void lookAtWires();
  void shutDoor();
  void switchOn();

  Events events_;
  State fuseState_ = State::PowerOn;
  std::vector<std::string> doorFrames_;
  Sprite& box_;
  Sprite& door_;
  Sprite* leverUp_;
  Sprite* leverDown_;
};

}  // namespace kh
