/*
 * Shows the opening picture and moves on by a timer. Control runs from the constructor through
 * leaveAfter to RunMyScene, which sets up the banner and the promotion before it opens the title
 * screen.
 */
#include "frontend/splash_screen.h"

#include "engine/storage/settings.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {

SplashScreen::SplashScreen() {
  demoClass::LumoPromotion_HideMoreButton();
  createSprite(*this, "Splash.png", winCentre());
  add<Label>(0, "Loading...",
             TextStyle{.font = Font::system("Arial Rounded MT Bold"), .size = 50, .color = kBlack})
      .setPosition({winCentre().x, 150})
      .setOpacity(0);
  leaveAfter(1);
}

void SplashScreen::CheckOBB() {
  constexpr std::string_view kLoadedKey = "isObbLoaded";
  if (!settings().getBool(kLoadedKey)) return;
  // Cleared and written out, so that a later launch does not take this signal for its own.
  settings().setBool(kLoadedKey, false).flush();
  unschedule("CheckOBB");
  leaveAfter(0.5f);
}

void SplashScreen::leaveAfter(float seconds) { scheduleOnce("RunMyScene", seconds, RunMyScene); }

void SplashScreen::RunMyScene() {
  demoClass::Initialize_AdmobBanner();
  demoClass::LoadLumoPromotion();
  openScreen("MainScreen", kDirect);
}

}  // namespace kh
