#pragma once

#include <functional>
#include <vector>

#include "chapters/journey/tyre_repair/workshop.h"

namespace kh {

/// The close-up of the wheel. Its bolts are drilled out and it is taken off; after `offerMendedWheel` the
/// same is done backwards.
class WheelView : public RepairView {
 public:
  struct Events {
    std::function<void()> wheelIsOff;
    /// The last bolt is tight; the drill is still on its way out.
    std::function<void()> boltsAreTight;
    std::function<void()> drillHasLeft;
  };

  /// Builds the view in the scene and prompts its first step.
  WheelView(Workshop& workshop, Events events);

  void offerMendedWheel();
  /// Takes the view off the screen.
  void putAway();

  bool isHolding() const override { return holdsDrill_ || carried_; }
  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

 private:
  enum class Task { Unbolt, TakeWheelOff, AwaitTube, PutWheelOn, ReplaceBolts, Tighten, Done };

  /// One bolt's two places.
  struct Bolt {
    Sprite& inWheel;
    Sprite& inTray;
    bool isTight = false;
  };

  void pickDrill(Vec2 point);
  void drillBolt();
  void unbolt(std::size_t index);
  void tighten(Bolt& bolt);
  /// Lets go of the drill and sends it home; `then` follows when it is there.
  void returnDrill(ActionPtr then = delay(0));

  void takeWheelOff();
  void putWheelOn();

  void pickBolt(Vec2 point);
  void carryBolt(Vec2 point);
  void dropCarriedBolt();

  void pointAtBolts(bool inWheel) const;
  std::size_t boltsInWheel() const;

  Workshop& workshop_;
  ChapterScene& scene_;
  Events events_;
  Sprite& car_;
  Sprite& tyre_;
  Sprite& bonnet_;
  Sprite& drill_;
  std::vector<Bolt> bolts_;
  Task task_ = Task::Unbolt;
  bool holdsDrill_ = false;
  /// The copy under the finger, and the tray bolt that it stands for.
  Sprite* carried_ = nullptr;
  Sprite* carriedFrom_ = nullptr;
};

}  // namespace kh
