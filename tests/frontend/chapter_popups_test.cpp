/*
 * Plays the popups that open, pause and close a chapter, mostly against an empty chapter that only
 * notes when play starts. A playthrough advances time, taps on pictures by name and keeps a trace
 * of sounds and Java calls, which the tests count. The trace goes on through a whole test, so
 * loops compare counts before and after. Several tests press the same thing twice or with many
 * fingers, because starting play, completing a chapter and showing an advertisement must each
 * happen once.
 */
#include "chapters/common/chapter_scene.h"
#include "engine/storage/settings.h"
#include "frontend/chapter_table.h"
#include "frontend/popups/introduction_popup.h"
#include "frontend/popups/well_done_popup.h"
#include "frontend/typewriter.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"
#include "support/stage.h"

namespace kh {
namespace {

constexpr std::string_view kBedroomMusic = "music 2.room cleaning up music.mp3";

// A chapter of any number with nothing in it.
class EmptyChapter : public Layer, public Playable {
 public:
  int chapter() const override { return game.whichLevel; }
  void startPlay() override { startedAt.push_back(director().seconds()); }

  static EmptyChapter& open(int number) {
    // The number is set before the layer exists, and settling brings the new scene in before
    // anything is added to it.
    game.whichLevel = number;
    const auto scene = std::make_shared<Scene>();
    director().replaceScene(scene);
    director().settle();
    auto& layer = scene->add<EmptyChapter>(0);
    layer.setScaleX(0.8f);
    return layer;
  }

  std::vector<double> startedAt;
};

using Typewriter = Stage;

TEST_F(Typewriter, RunsAQuarterSecondAheadOfTheVoiceAndStopsWithTheLabel) {
  auto& label = scene().add<Label>(0, "", storyText(20, {300, 200}));
  typeText(label, std::string(100, 'x'), 10);
  // The frames add up to 1, 3, 578 and 579. At ten letters a second with a quarter second's lead,
  // frame 3 is at (0.05 + 0.25) * 10 = 3, and the letter then beginning makes 4. Frame 579
  // likewise gives 99 + 1.
  for (const auto& [frames, shown] : {std::pair{1, 3U}, {2, 4U}, {575, 99U}, {1, 100U}}) {
    step(frames);
    EXPECT_EQ(label.text().size(), shown) << "at " << director().seconds();
  }
  EXPECT_FALSE(label.isBusy());

  typeText(label, "Hello there", 11);
  wait(1);
  label.stopAllActions();
  wait(2);
  // One letter a second with the same lead shows two after the first second. Stopping the label's
  // actions must also stop the typing.
  EXPECT_EQ(label.text(), "He");
}

TEST(ChapterPopups, EveryIntroductionIsSpokenAndStartsPlayOnceWhenItEnds) {
  Playthrough play;
  for (int number = 1; number <= kChapterCount; ++number) {
    SCOPED_TRACE(number);
    EmptyChapter& chapter = EmptyChapter::open(number);
    const int soundsBefore = play.traced(" sound ");
    const double opened = director().seconds();
    chapter.add<Introduction_Popup>(1).callIntrodution_Popup(number);
    play.wait(2.7);
    play.snap("introduction");
    play.wait(10);

    // These two chapters have no spoken line, so their popup stays up and play does not start.
    // Chapter 11 speaks twice and therefore starts later.
    const bool hasLine = number != 9 && number != 15;
    EXPECT_EQ(play.traced(" sound ") - soundsBefore, number == 11 ? 2 : hasLine);
    EXPECT_EQ(play.shows("IntroductionPopup.png"), !hasLine);
    ASSERT_EQ(chapter.startedAt.size(), hasLine ? 1U : 0U);
    if (number == 11) {
      EXPECT_NEAR(chapter.startedAt[0] - opened, 11.4, 0.02);
    }
  }
}

TEST(ChapterPopups, CompletionOffersNextWithinALevelAndUnlocksTheNextAtItsEnd) {
  // Bit n is set if chapter n ends a level. The lowest digit, 8, is binary 1000, so chapter 3 is
  // the first.
  constexpr unsigned kLevelEnds = 0xf4d28;
  Playthrough play;
  int levelsEnded = 0;
  for (int number = 1; number <= kChapterCount; ++number) {
    SCOPED_TRACE(number);
    EmptyChapter::open(number).add<WellDone_Popup>(1);
    play.wait(4.5);
    play.snap("completion");
    play.wait(8);

    const bool endsLevel = (kLevelEnds >> number & 1) != 0;
    levelsEnded += endsLevel;
    EXPECT_EQ(play.shows("Setting_Menu.png"), endsLevel);
    EXPECT_EQ(play.shows("Setting_Next.png"), !endsLevel);
    EXPECT_EQ(game.HowManyLevelPlayed, levelsEnded);
    // Before any level has ended this asks for level 1, whose setting is not stored. Afterwards
    // the level following the last one ended must be open, and the one beyond it still closed.
    EXPECT_EQ(settings().getBool(fmt::format("LevelOpen{}", levelsEnded + 1)), levelsEnded > 0);
    EXPECT_FALSE(settings().getBool(fmt::format("LevelOpen{}", levelsEnded + 2)));
  }

  play.tapOn("Setting_Menu.png");
  // The second tap must not show a second advertisement.
  play.tapOn("Setting_Menu.png");
  play.waitFor("LS_BG.png", 1);
  EXPECT_EQ(play.traced("java showInterstitialAd"), 1);
}

// Chapter 3, which ends a level, is done half a second after any touch: as a chapter is when its last step
// can be made twice before the completion shows.
class QuicklyDone : public ChapterScene {
 public:
  QuicklyDone() : ChapterScene({.chapter = 3, .screenName = "QuicklyDone", .fingers = Fingers::Many}) {}

 private:
  void ViewStart() override {}
  bool onTouchesBegan(Vec2 /*point*/) override {
    // Every touch starts a timer of its own, so three fingers ask for completion three times.
    after(0.5f, [this] { complete(); });
    return true;
  }
};

TEST(ChapterPopups, ChapterDoneTwiceIsCompletedOnce) {
  Playthrough play;
  director().replaceScene(std::make_shared<Scene>());
  director().settle();
  director().runningScene()->add<QuicklyDone>(0);
  play.tap({300, 300});
  play.down({600, 300}, 0);
  play.down({700, 300}, 1);
  play.wait(9);
  EXPECT_EQ(std::ranges::count(play.shown(), "WellDone_Popup.png", &Shown::name), 1);
  EXPECT_EQ(game.HowManyLevelPlayed, 1);
  // Popup, level count and sound are checked separately, since each could be doubled on its own.
  EXPECT_EQ(play.traced("sound Wow!! My phone"), 1);
}

TEST(ChapterPopups, SkipPressedByManyFingersStartsPlayOnce) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  const Vec2 skip = play.centreOf("IntroductionPopupSkip.png");
  // All three fingers press in turn without lifting. The bedroom music marks the start of play and
  // may be heard once.
  for (int finger = 0; finger < 3; ++finger) play.down(skip, finger);
  play.wait(10);
  EXPECT_EQ(play.traced(kBedroomMusic), 1);
}

void pause(Playthrough& play) {
  play.tapOn("Setting_Menu.png");
  play.waitFor("Exit_Popup.png", 0.5);
}

TEST(PausePopup, HoldsTheChapterUntilNoAndLeavesItOnYes) {
  constexpr std::string_view kLateLine = "sound Put all the garbage into the dustbin.mp3";
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  play.skipIntroduction();
  pause(play);
  // Far longer than the line needs, so its absence shows that the chapter's timers stand still. It
  // must then follow within four seconds of play.
  play.wait(60);
  play.snap("paused");
  EXPECT_EQ(play.traced(kLateLine), 0);

  game.isBannerHide = true;
  play.tapOn("No");
  play.expectTrace(kLateLine, 4);
  EXPECT_FALSE(play.shows("Exit_Popup.png"));
  EXPECT_TRUE(game.MoreBTNExit.expired());
  EXPECT_EQ(play.traced("java adshow"), 0);

  pause(play);
  play.tapOn("Yes");
  // Leaving has already begun, and a late No must not call it back.
  play.tapOn("No");
  play.expectTrace("java showInterstitialAd", 0.6);
  play.waitFor("LS_BG.png", 0.2);
}

TEST(SettingPanel, CallsAQuietPlayerBackButNotWhileAFingerIsDown) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  const auto secondsToNextSound = [&play] {
    const double from = director().seconds();
    const int before = play.traced(" sound ");
    play.waitUntil([&] { return play.traced(" sound ") > before; }, "a prompt", 60);
    return director().seconds() - from;
  };
  play.wait(20);
  // The first prompt comes 20 + 31 seconds after opening, and the next ones follow every 30
  // seconds of quiet.
  EXPECT_NEAR(secondsToNextSound(), 31, 0.05);
  EXPECT_NEAR(secondsToNextSound(), 30, 0.05);

  const int prompts = play.traced(" sound ");
  play.down({500, 740}, 0);
  play.down({520, 740}, 1);
  play.wait(40);
  play.up({500, 740}, 0);
  // One finger is still down, which is enough to hold the prompt back. Lifting the last one starts
  // a full 30 seconds anew.
  play.wait(5);
  play.up({520, 740}, 1);
  EXPECT_EQ(play.traced(" sound "), prompts);
  EXPECT_NEAR(secondsToNextSound(), 30, 0.05);
}

}  // namespace
}  // namespace kh
