#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

class ParticleSetup;

/// The overlay of every chapter scene: the menu button that pauses it, and a spoken prompt for a player
/// who has gone quiet (51 s after creation, 30 s after a touch, then every 30 s).
class SettingPanel : public Screen, public Creatable<SettingPanel> {
 public:
  SettingPanel();

  /// Speaks a line, cutting the one before. A delayed line is dropped if the scene changes first.
  static void PlayVocallll(std::string_view file, float delaySeconds = 0);

  /// At the top left until the chapter moves it.
  Sprite& menuButton() { return menuButton_; }
  void moveMenuToTopRight();
  /// To the right, out of the way of a panel.
  void shiftMenu(float distance) { menuButton_.setX(menuButton_.position().x + distance); }
  void ShowSetting() { menuButton_.setVisible(true); }
  void HideSetting() { menuButton_.setVisible(false); }
  /// Draws the eye to the menu button.
  void ScaleEffect();

  /// Silences the effects and starts the play of the chapter it lies on.
  void ViewStart();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void Start_Vocal();
  void startIdleVocal();

  /// The panel's own bursts, which it never fires.
  ParticleSetup& particles_;
  Node& idleClock_;
  Sprite& menuButton_;
};

}  // namespace kh
