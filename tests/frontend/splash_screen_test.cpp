/*
 * Checks that the splash screen hands over to the title after one second, or sooner once the
 * expansion file is reported loaded. The fixture registers both screens before launching, with an
 * empty scene as the title, so the tests can compare scene addresses.
 */
#include "frontend/splash_screen.h"

#include "engine/storage/settings.h"
#include "runtime/launched_stage.h"

namespace kh {
namespace {

class Splash : public LaunchedStage {
 protected:
  Splash() {
    registerScreen("SplashScreen", SplashScreen::createScene);
    registerScreen("MainScreen", [this] { return title; });
    application.launch();
    director().settle();
  }

  std::shared_ptr<Scene> title = std::make_shared<Scene>();
};

TEST_F(Splash, GivesWayToTheTitleAfterOneSecondWithoutATransition) {
  EXPECT_THAT(traced, testing::Contains("java hideMore"));
  EXPECT_THAT(traced, testing::Not(testing::Contains(testing::HasSubstr("sendScreen"))));
  // Sixty steps make one second, so the change must fall exactly on the last.
  step(59);
  EXPECT_NE(&scene(), title.get());
  step();
  EXPECT_EQ(&scene(), title.get());
}

TEST_F(Splash, LeavesEarlyOnceTheExpansionFileIsLoaded) {
  settings().setBool("isObbLoaded", true);
  dynamic_cast<SplashScreen&>(*scene().children()[0]).CheckOBB();
  wait(0.5);
  EXPECT_EQ(&scene(), title.get());
  EXPECT_FALSE(settings().getBool("isObbLoaded"));
}

}  // namespace
}  // namespace kh
