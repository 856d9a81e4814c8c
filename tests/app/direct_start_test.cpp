/*
 * Starts the game directly at single screens and checks what they show and which shared state they
 * find. Names come from the catalogue, and a fresh Playthrough is made for each screen.
 */
#include "app/module.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

std::vector<std::string> everyScreen() {
  // Kept alive while the names are read, and gone before the caller makes its own.
  const Playthrough play;
  return screenNames();
}

TEST(DirectStart, EveryScreenRunsWithoutThoseBeforeIt) {
  for (const std::string& screen : everyScreen()) {
    SCOPED_TRACE(screen);
    Playthrough play({.scene = screen});
    // A start that fell back to the splash screen would be caught here.
    EXPECT_EQ(play.shows("Splash.png"), screen == "SplashScreen");
    play.wait(0.5);
    EXPECT_THAT(play.shown(), testing::Not(testing::IsEmpty()));
  }
}

TEST(DirectStart, GivesAScreenWhatTheFlowWouldHave) {
  Playthrough play;
  // A refused name must leave the state alone, so the flag checked next is still set.
  EXPECT_FALSE(startAtScreen("NoSuchScreen"));
  EXPECT_TRUE(game.IsStartingStroy);

  ASSERT_TRUE(startAtScreen("Phase17_FoodView"));
  // One below the number in the screen's name: Phase17 gives 16.
  EXPECT_EQ(game.whichLevel, 16);
  EXPECT_FALSE(game.IsStartingStroy);
  EXPECT_TRUE(game.FullCharacter && game.DressCharacter);
}

TEST(DirectStart, ShowsOverlaysUndistorted) {
  for (const auto& [overlay, picture, width] :
       {std::tuple{"Introduction_Popup", "IntroductionPopup.png", 600},
        {"WellDone_Popup", "WellDone_Popup.png", 560},
        {"ExitPopUp", "Exit_Popup.png", 480},
        {"FailedPopup", "CarRaceFail_Panel.png", 510},
        {"SettingPanel", "Setting_Menu.png", 100},
        {"RateUsPopup", "RateUs_Popup1.png", 700},
        {"UpdateAppPopup", "Update_Popup.png", 490},
        {"MoreAppBTNCommon", "MoreApps_Sample.png", 120},
        {"MoreGamesScreen", "MGPopupBG.png", 594}}) {
    SCOPED_TRACE(overlay);
    Playthrough play({.scene = overlay});
    play.wait(3);
    play.snap(overlay);
    // Stops this test before find() is dereferenced for a picture that is not there.
    ASSERT_TRUE(play.shows(picture));
    EXPECT_NEAR(play.find(picture)->box.width, width, 1);
  }
}

}  // namespace
}  // namespace kh
