/*
 * Sets the game up at launch and silences it while it is in the background. Launch reads the real
 * window size, classifies the device by it, stores the start values, swaps the window for the
 * design board and then opens the first screen through the catalogue. Results go into the shared
 * game object, which the layout helpers read later. The scale ratio travels through the settings
 * instead, to the callback that adjusts scenes as they change.
 */
#include "runtime/game_application.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/bridge/java.h"
#include "runtime/catalogue.h"
#include "runtime/counters.h"
#include "runtime/design.h"
#include "runtime/game_state.h"
#include "runtime/skeleton_data_cache.h"

namespace kh {
namespace {

constexpr std::string_view kScaleRatioKey = "Scale_Ratio";

struct Phone {
  Size upright;
  bool isLarge;
};

constexpr auto kPhones = std::to_array<Phone>({
    {{320, 568}, false},
    {{640, 1136}, false},
    {{750, 1334}, true},
    {{1242, 2208}, true},
    {{960, 1704}, true},
});

void classifyDevice(Size window) {
  game.GlobalSizeX = window.width;
  game.GlobalSizeY = window.height;

  const bool isUpright = window.width < window.height;
  // Sizes are compared upright: a 1334 x 750 window is looked up as 750 x 1334 and found to be
  // large, and 320 x 480 is then turned to 480 x 320 for it.
  const auto turned = [isUpright](Size size) { return isUpright ? size : Size(size.height, size.width); };
  // The match is exact, so a size that is not in the table counts as no phone and gets the board's
  // size.
  const auto* phone = std::ranges::find(kPhones, turned(window), &Phone::upright);
  const bool isPhone = phone != kPhones.end();
  game.isIphone6 = isPhone && phone->isLarge;
  game.My_ScreenSize = turned(isPhone ? Size(320, 480) : kPortraitBoard);
}

// Every device gets the wide layout, whatever it was classified as.
void chooseWideLayout() {
  // This switch makes wideMargin answer 130 and createBackground take its wide picture.
  game.isIphone5 = true;
  game.I5_Width = 120;
  game.I5_Height = 120;
  game.BtnScaleY = 0.8f;
}

// Stopping the outgoing scene's own actions is what drops a voice line that was queued on it.
void scaleSceneStack(Scene& running, Scene& next) {
  running.stopAllActions();
  running.setScaleY(1);
  next.setScaleY(settings().getFloat(kScaleRatioKey));
}

}  // namespace

GameApplication::GameApplication() {
  game = {};
  // The detector is set apart from the game object, so the reset above does not cover it.
  demoClass::setBlowDetector(nullptr);
}

GlAttributes GameApplication::glAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool GameApplication::launch() {
  if (!engine().hasView()) engine().openView("Fernhollow", glAttributes());
  SkeletonDataCache::resetBookkeeping();

  // Taken before setWinSize below, after which winSize answers with the board and the device could
  // no longer be told. The view must be open by now.
  const Size window = winSize();
  classifyDevice(window);
  // Stored before the first screen opens, because scaleSceneStack reads the ratio back from the
  // settings.
  settings()
      .setFloat("AdScaleRatio", 1)
      .setFloat(kScaleRatioKey, 1)
      .setBool("Ad_Gravity_Bottom", false)
      .flush();
  chooseWideLayout();
  std::fill_n(game.selectedSubPanelHouseDecoration.begin(), kHouseDecorationCategories, kNoDecoration);
  director().setWinSize(window.width > window.height ? kLandscapeBoard : kPortraitBoard);
  resetPoseCounters();

  director().onSceneChosen(scaleSceneStack);
  // The app must have registered this screen by now: without it openScreen does nothing, and
  // launch still answers true.
  openScreen("SplashScreen", kDirect);
  // Posted, so that it takes its place in line behind the callbacks that came before launch.
  postToFrameThread([] { game.hasLaunched = true; });
  return true;
}

void GameApplication::enterBackground() {
  director().pause();
  audio().setMusicVolume(0);
  audio().setEffectVolume(0);
}

void GameApplication::enterForeground() {
  director().resume();
  // The volumes were overwritten with 0 on the way out, so the switches decide what returns; a
  // sound that is switched off stays at 0.
  if (game.music == 1) audio().setMusicVolume(1);
  if (game.effects == 1) audio().setEffectVolume(1);
}

void GameApplication::showInterstitialAd() {
  callJava({"org/stagekit/lib/StagekitActivity", "showInterstitialAd"});
}

}  // namespace kh
