#pragma once

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "runtime/particle_setup.h"
#include "runtime/screen.h"

namespace kh {

/// The title screen. Making one starts the girl models afresh. Play leads to the opening story the first
/// time in a run, and to the level map after that.
class MainScreen : public Screen, public Creatable<MainScreen> {
 public:
  MainScreen();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onKeyReleased() override;

  void Start_Vocal();
  void Entry_Sound();
  void titleEffect();
  void char_Random_Anim();

  void showSwitches();
  void toggleMusic();
  void toggleEffects();
  void pressPlay();
  void tickleTitle();
  void strikePose();

  ParticleSetup& particles_;
  Sprite& title_;
  Sprite& play_;
  Sprite& soundSwitch_;
  Sprite& microphoneSwitch_;
  Skeleton& couple_;
  Label& privacyLink_;
  bool coupleWasTapped_ = false;
};

}  // namespace kh
