#pragma once

#include "engine/application.h"

namespace kh {

/// The game's entry point. Making one puts `game` back to its initial values; it needs no engine until
/// `launch`.
class GameApplication : public Application {
 public:
  GameApplication();

  GlAttributes glAttributes() const override;
  /// Opens the view if there is none, puts settings and globals into their start state and runs the
  /// catalogue's "SplashScreen".
  bool launch() override;
  /// Time stands still; music and effects go on, silently.
  void enterBackground() override;
  /// Brings back each volume whose switch is on.
  void enterForeground() override;

  /// Asks the app's base activity, not its ad activity as demoClass does, for a full-screen ad.
  static void showInterstitialAd();
};

}  // namespace kh
