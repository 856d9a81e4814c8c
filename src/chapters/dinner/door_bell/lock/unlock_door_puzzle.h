#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "runtime/particle_setup.h"
#include "runtime/screen.h"

namespace kh {

class LockWorld;

/// The close-up of the door chain: its clip is led along a winding slot to where it comes free. It takes
/// all touches from what lies below.
class UnlockDoor_Puzzle : public Screen, public Creatable<UnlockDoor_Puzzle> {
 public:
  /// 1.5 s after the clip is free it calls `onOpened` and removes itself.
  explicit UnlockDoor_Puzzle(std::function<void()> onOpened = [] {});

 private:
  enum class Step { Untouched, Tried, Solved };

  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  void update(float seconds) override;

  void ShowStartHint();
  void rattle();
  void solve();
  void viewCompleteCalled();

  std::function<void()> onOpened_;
  ParticleSetup& particles_;
  Sprite& clip_;
  LockWorld& world_;
  Sprite& hand_;
  SoundChannel voice_;
  SoundChannel effect_;
  Step step_ = Step::Untouched;
  int moves_ = 0;
  Vec2 lastClipPosition_;
};

}  // namespace kh
