/*
 * Checks what a launch sets up and resets, how the application goes to the background and back,
 * and how scenes replace each other. The fixture has already launched once, so the launch tests
 * start a further GameApplication and compare game state and stored settings. The scene tests
 * change scenes through the director or the screen helpers and then advance time, since a change
 * takes effect in a later step.
 */
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/design.h"
#include "runtime/launched_stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using Launch = LaunchedStage;

TEST_F(Launch, ClassifiesTheWindowButAlwaysTakesTheWideLayout) {
  const struct {
    Size window, screen, design;
    bool isIphone6;
  } cases[] = {
      {{1280, 768}, {1024, 768}, {1024, 768}, false}, {{1136, 640}, {480, 320}, {1024, 768}, false},
      {{750, 1334}, {320, 480}, {768, 1024}, true},   {{600, 900}, {768, 1024}, {768, 1024}, false},
      {{900, 900}, {1024, 768}, {768, 1024}, false},
  };
  // The design follows the window's shape: wider than high gives 1024 by 768, otherwise 768 by
  // 1024. The square window therefore gets the upright design, although its screen class is 1024
  // by 768. The wide layout values at the end are the same in each case.
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.window));
    director().setWinSize(expected.window);
    EXPECT_TRUE(GameApplication().launch());
    EXPECT_EQ(Size(game.GlobalSizeX, game.GlobalSizeY), expected.window);
    EXPECT_EQ(game.My_ScreenSize, expected.screen);
    EXPECT_EQ(game.isIphone6, expected.isIphone6);
    EXPECT_EQ(winSize(), expected.design);
    EXPECT_EQ(designScale(), Vec2(1, 1));
    EXPECT_TRUE(game.isIphone5);
    EXPECT_EQ(game.I5_Width, 120);
  }
}

TEST_F(Launch, StartsAfreshButKeepsThePlayersProgress) {
  game.whichLevel = 9;
  game.selectedSubPanelHouseDecoration.fill(2);
  demoClass::setBlowDetector([] { return demoClass::kBlowHeard; });
  EXPECT_EQ(demoClass::getBlowLawpassResult(), 3);
  settings().setInt("DonePose", 5).setInt("DonePoseDanceView", 2).setFloat("Scale_Ratio", 0.5f);
  settings().setBool("LevelOpen4", true);

  GameApplication().launch();

  EXPECT_EQ(game.whichLevel, 1);
  // The two halves have different starting values: the first six entries go to -1, the last six to
  // 0.
  EXPECT_THAT(game.selectedSubPanelHouseDecoration, ElementsAre(-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0));
  // The detector set before the launch answered 3; afterwards it no longer decides the result.
  EXPECT_EQ(demoClass::getBlowLawpassResult(), 4);
  EXPECT_EQ(settings().getInt("DonePose"), 0);
  EXPECT_EQ(settings().getInt("DonePoseDanceView"), 0);
  EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1);
  // An opened level is progress and must survive the launch, unlike the pose and scale settings
  // above.
  EXPECT_TRUE(settings().getBool("LevelOpen4"));
}

TEST_F(Launch, BackgroundMutesAndForegroundRestoresOnlyWhatIsSwitchedOn) {
  for (const int music : {0, 1}) {
    game.music = music;
    // Exactly one of the two is on in each round, so a foreground that restored both, or swapped
    // them, would fail.
    game.effects = 1 - music;
    application.enterBackground();
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(audio().musicVolume() + audio().effectVolume(), 0);
    application.enterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio().musicVolume(), music);
    EXPECT_EQ(audio().effectVolume(), 1 - music);
  }
}

using SceneChange = LaunchedStage;

TEST_F(SceneChange, StopsTheOutgoingScenesOwnActionsAndScalesTheIncomingOne) {
  Scene& first = scene();
  std::vector<std::string> fired;
  first.after(0.1f, [&] { fired.emplace_back("scene"); });
  first.add<Node>(0).after(0.1f, [&] { fired.emplace_back("child"); });
  // Stored after the first scene came on stage, so that scene keeps scale 1 until it comes in
  // again by popScene().
  settings().setFloat("Scale_Ratio", 0.9f);

  director().pushScene(std::make_shared<Scene>());
  step();
  EXPECT_EQ(scene().scale(), Vec2(1, 0.9f));
  EXPECT_EQ(first.scale(), Vec2(1, 1));

  director().popScene();
  wait(1);
  EXPECT_EQ(first.scale(), Vec2(1, 0.9f));
  // Leaving stops the actions of the scene itself but not those of its children, so the child's
  // timer still fires after the return.
  EXPECT_THAT(fired, ElementsAre("child"));
}

TEST_F(SceneChange, RoundFadeClosesOverTheOldSceneAndOpensOverTheNew) {
  constexpr Color kOld{200, 0, 0};
  constexpr Color kNew{0, 0, 200};
  // The mask picture is transparent, which lets the pixel checks see the scene behind it.
  writePicture("SkTransitionRoundFade.png", 8, 8, kTransparent);
  scene().add<ColorLayer>(0, kOld);
  const auto next = std::make_shared<Scene>();
  next->add<ColorLayer>(0, kNew);

  openScene(next, roundFade(1));
  step();
  const Node* mask = scene().childByTag(-86050082);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->position(), Vec2(512, 384));

  wait(0.25);
  EXPECT_NEAR(mask->scale().x, 9, 0.01);
  EXPECT_EQ(pixelAt({512, 384}), kOld);
  // Half of the 1 s has passed: the mask is at its smallest and the new scene has taken the old
  // one's place. The checks at 0.95 s and 1 s then enclose the end.
  wait(0.25);
  EXPECT_NEAR(mask->scale().x, 1, 0.01);
  EXPECT_EQ(pixelAt({512, 384}), kNew);
  wait(0.45);
  EXPECT_TRUE(director().isInTransition());
  wait(0.05);
  EXPECT_EQ(&scene(), next.get());
}

TEST_F(SceneChange, OpeningAScreenDropsCoveredScenesAndSkipsOneThatIsNotBuilt) {
  registerScreen("Map", [] { return std::make_shared<Scene>(); });
  director().pushScene(std::make_shared<Scene>());
  step();

  EXPECT_FALSE(openScreen("Unbuilt", kDirect));
  // A refused screen must leave no change waiting, or the next step would still leave the current
  // scene.
  EXPECT_FALSE(director().isChangePending());

  EXPECT_TRUE(openScreen("Map", fadeThroughBlack(0.1f)));
  wait(0.2);
  EXPECT_FALSE(director().isInTransition());
  // Two scenes were stacked before; opening a screen replaces both, where a plain push would leave
  // three.
  EXPECT_EQ(director().sceneCount(), 1U);
}

}  // namespace
}  // namespace kh
