/*
 * Checks the title screen from the player's side: where Play leads, when input is first heard, and
 * how the sound switches, the title and the couple respond. Each test starts its own Playthrough
 * and lets the screen reach the needed moment before touching it, since early input is ignored.
 * Counts from `traced` add up over a test, so an unchanged number means that nothing new happened.
 */
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"
#include "frontend/front_play.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr Vec2 kPlay{790, 275};
constexpr Vec2 kTitle{760, 575};
constexpr Vec2 kCouple{310, 250};

// Searches the running scene and keeps the last skeleton it meets. Call it only while a scene with
// a skeleton is up, and do not hold the result past that scene.
const Skeleton& couple() {
  const Skeleton* found = nullptr;
  director().runningScene()->forEachInTree([&](Node& node) {
    if (const auto* skeleton = dynamic_cast<Skeleton*>(&node)) found = skeleton;
  });
  return *found;
}

TEST(TitleScreen, PlayTellsTheStoryOnceARunAndThenGoesStraightToTheMap) {
  Playthrough play;
  int modelsMade = 0;
  registerGirlModelMaker([&] { ++modelsMade; });
  game.isshowFullAdAtLevelScreenFromService = true;
  arriveAtTitle(play);
  play.snap("title");
  play.tap(kPlay);
  play.tap(kPlay);
  play.expectTrace("sendScreen Kindleheart : StartingStory", 0.6);
  play.wait(4);
  EXPECT_EQ(play.traced("showInterstitialAd"), 0);
  EXPECT_EQ(play.traced("LevelScreen"), 0) << "the second tap was heard";

  play.tapOn("IntroductionPopupSkip.png");
  arriveAtMap(play);
  play.tapOn("Setting_Home.png");
  arriveAtTitle(play);
  play.tap(kPlay);
  arriveAtMap(play);
  EXPECT_EQ(play.traced("StartingStory"), 1);
  // The story came once, but the run passed through title and map twice, hence 2 here and for the
  // models.
  EXPECT_EQ(play.traced("showInterstitialAd"), 2);
  EXPECT_EQ(modelsMade, 2);
}

TEST(TitleScreen, HearsTheBackKeyAfterOneSecondAndTouchesAfterOneAndAHalf) {
  Playthrough play({.scene = "MainScreen"});
  play.wait(0.9);
  play.back();
  EXPECT_FALSE(director().hasEnded());
  // Brings the wait to about 1.4 seconds: the back key would work by now, touches do not yet.
  play.wait(0.5);
  play.tapOn("Privacy Policy");
  EXPECT_EQ(takeRequestsFor(play, "privacy policy"), 0);
  play.wait(0.1);
  play.tapOn("Privacy Policy");
  EXPECT_EQ(takeRequestsFor(play, "privacy policy"), 1);
  play.back();
  EXPECT_TRUE(director().hasEnded());
}

TEST(TitleScreen, SwitchesHoldAcrossTheBackgroundAndLaterVisits) {
  Playthrough play({.scene = "MainScreen"});
  // Packs music volume into x and effect volume into y, so one comparison covers both.
  const auto volumes = [] { return Vec2(audio().musicVolume(), audio().effectVolume()); };
  arriveAtTitle(play);
  play.tapOn("Setting_SoundOn.png");
  play.background();
  play.foreground();
  EXPECT_EQ(volumes(), Vec2(0, 1));
  play.tapOn("Setting_MicOn.png");
  EXPECT_EQ(volumes(), Vec2(0, 0));

  openScreen("MainScreen", kDirect);
  arriveAtTitle(play);
  EXPECT_TRUE(play.shows("Setting_MicOff.png"));
  play.tapOn("Setting_SoundOff.png");
  EXPECT_EQ(volumes(), Vec2(1, 0));
  play.background();
  play.foreground();
  EXPECT_EQ(volumes(), Vec2(1, 0));
}

TEST(TitleScreen, TheTitleSpeaksOnlyWhenAtRest) {
  Playthrough play({.scene = "MainScreen"});
  const auto spokenAfterTapIn = [&](double seconds) {
    play.wait(seconds);
    play.tap(kTitle);
    return play.traced("sound kindleheart.mp3");
  };
  EXPECT_EQ(spokenAfterTapIn(3.7), 1);
  EXPECT_EQ(spokenAfterTapIn(0.3), 2);
  // About 7.6 seconds in, the title is moving again and the tap stays silent; 0.3 seconds later it
  // speaks.
  EXPECT_EQ(spokenAfterTapIn(3.6), 2);
  EXPECT_EQ(spokenAfterTapIn(0.3), 3);
}

TEST(TitleScreen, ATapOnTheCoupleHandsOverTheRose) {
  Playthrough play({.scene = "MainScreen"});
  arriveAtTitle(play);
  EXPECT_EQ(couple().currentAnimation(1), "B_R_Idle");
  play.tap(kCouple);
  play.wait(couple().animationDuration("Pose15") - 0.2);
  EXPECT_EQ(couple().currentAnimation(1), "Pose15");
  // A second tap just before the end must not stop the handover from finishing.
  play.tap(kCouple);
  play.wait(1.3);
  EXPECT_EQ(couple().currentAnimation(1), "G_R_Idle");
}

}  // namespace
}  // namespace kh
