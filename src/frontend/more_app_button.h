#pragma once

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// The cross-promotion button. It stays hidden until the app reports a promotion and its picture is on
/// the device; a tap on it is handed to the app, and also reaches the screen below.
class MoreAppBTNCommon : public Screen, public Creatable<MoreAppBTNCommon> {
 public:
  /// Where hosts add the layer.
  static constexpr int kZ = 100;

  MoreAppBTNCommon();

  /// Adds one to a squeezed screen, with its button at `position`.
  static MoreAppBTNCommon& addTo(Node& screen, Vec2 position);

  /// Parked off screen until the host places it. It takes no taps while it runs an action.
  Sprite& button() { return button_; }

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  void showIfPromoted();

  Sprite& button_;
};

}  // namespace kh
