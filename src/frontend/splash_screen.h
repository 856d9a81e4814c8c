#pragma once

#include "runtime/screen.h"

namespace kh {

/// The first scene: a picture for one second, then the title screen. It takes no input.
class SplashScreen : public Layer, public Creatable<SplashScreen> {
 public:
  SplashScreen();

  /// For a build that waits for its expansion file, to be run on the timer "CheckOBB": once the setting
  /// "isObbLoaded" is true, clears it and leaves half a second later.
  void CheckOBB();

 private:
  void leaveAfter(float seconds);
  static void RunMyScene();
};

}  // namespace kh
