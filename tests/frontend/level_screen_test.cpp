/*
 * Plays the level map with simulated taps and back keys and checks which chapter opens, how signs
 * and glow show progress, and when offers appear. The LevelMap fixture registers simple scenes
 * under the chapters' screen names, so a tap on a sign ends as a chapter number in `opened`. A map
 * on stage does not notice new unlocks, so the tests unlock first and then visit it again. Two
 * tests without the fixture cover unlocks kept across a restart and the timing of the loading
 * screen.
 */
#include "frontend/level_screen.h"

#include "engine/storage/settings.h"
#include "frontend/chapter_table.h"
#include "frontend/front_play.h"
#include "frontend/popups/well_done_popup.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

using testing::ElementsAre;

/// The middle of the plate drawn on each level's sign.
constexpr std::array<Vec2, 10> kPlates{{{652, 730},
                                        {804, 709},
                                        {957, 650},
                                        {139, 736},
                                        {180, 378},
                                        {725, 314},
                                        {724, 516},
                                        {501, 651},
                                        {867, 490},
                                        {1019, 413}}};

std::string sign(int level) { return fmt::format("LS_Levels_{}.png", level); }

void revisitMap(Playthrough& play) {
  openScreen("LevelScreen", kDirect);
  arriveAtMap(play);
}

class LevelMap : public testing::Test {
 protected:
  /// Each chapter is stood in for by the completion popup of the last chapter of its level.
  LevelMap() {
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
      registerScreen(chapterRow(chapter).screen, [this, chapter] {
        opened.push_back(chapter);
        // The walk stops at the first row, from this chapter on, that opens a level, so the popup
        // is that of the level's closing chapter. It needs such a row at or after every chapter.
        game.whichLevel = chapter;
        while (chapterRow(game.whichLevel).opensLevel == kNone) ++game.whichLevel;
        auto scene = WellDone_Popup::createScene();
        scene->children()[0]->setScaleX(0.8f);
        return scene;
      });
    }
    arriveAtMap(play);
  }

  // `last` may be 11, one past the ten signs, which marks the story as finished.
  void unlockUpTo(int last) {
    for (int level = 1; level <= last; ++level) LevelScreen::OpenLevel(level);
    revisitMap(play);
  }

  /// 0 if none glows.
  int glowingLevel() const {
    // The glow carries no level number, so it is matched by place: it belongs to the sign whose
    // centre is less than 5 units away.
    const auto glow = play.find("LSGlow.png");
    for (int level = 1; glow && level <= LevelScreen::kLevelCount; ++level) {
      if (distance(glow->box.centre(), play.centreOf(sign(level))) < 5) return level;
    }
    return 0;
  }

  // Needs the level to be open and the map on stage. It ends on a fresh map with the next level
  // open, so calls can follow each other in order.
  void finishLevel(int level) {
    play.tap(kPlates.at(level - 1));
    play.expectCompletion();
    play.leaveCompletion();
    arriveAtMap(play);
  }

  Playthrough play{{.scene = "LevelScreen"}};
  std::vector<int> opened;
};

TEST_F(LevelMap, TheGlowMarksTheNewestLevelUntilTheStoryIsFinished) {
  for (const int last : {1, 4, 10, 11}) {
    SCOPED_TRACE(last);
    unlockUpTo(last);
    play.snap("map");
    EXPECT_EQ(glowingLevel(), last == 11 ? 0 : last);
    for (int level = 1; level <= LevelScreen::kLevelCount; ++level) {
      EXPECT_EQ(play.find(sign(level))->opacity, level <= last ? 255 : 150) << level;
    }
  }
}

TEST_F(LevelMap, EverySignOpensItsOwnLevelOnce) {
  for (const Vec2 plate : kPlates) {
    // Starting the count afresh for each sign keeps the rating offer, due after every third level,
    // out of the way.
    game.HowManyLevelPlayed = 0;
    unlockUpTo(10);
    play.tap(plate);
    play.tap(plate);
    play.back();
    play.wait(0.6);
    play.settle();
  }
  EXPECT_THAT(opened, ElementsAre(1, 4, 7, 9, 11, 12, 15, 17, 18, 19));
  EXPECT_EQ(play.traced("MainScreen"), 0);
}

TEST_F(LevelMap, AClosedLevelLetsATapThroughToAnOpenOneThatSharesTheGround) {
  // Plate 7 leads to chapter 15 and plate 9 to chapter 18. With 9 open and 7 closed the tap gives
  // 18; once both are open, 7 takes it and gives 15.
  constexpr Vec2 kOnTheGroundOf7And9{770, 400};
  LevelScreen::OpenLevel(9);
  play.tap(kOnTheGroundOf7And9);
  play.wait(1);
  EXPECT_THAT(opened, testing::IsEmpty()) << "unlocks count from the next visit";
  revisitMap(play);
  play.tap(kOnTheGroundOf7And9);
  play.wait(2);
  unlockUpTo(10);
  play.tap(kOnTheGroundOf7And9);
  play.wait(2);
  EXPECT_THAT(opened, ElementsAre(18, 15));
}

TEST_F(LevelMap, IsDeafForASecondAndThenTheBackKeyLeadsToTheTitle) {
  game.isBannerHide = true;
  settings().setInt("DonePose", 2);
  openScreen("LevelScreen", kDirect);
  EXPECT_FALSE(game.isBannerHide);
  EXPECT_EQ(settings().getInt("DonePose"), 0);
  // Still inside the deaf second, so both the tap and the key must be lost, not kept for later.
  play.wait(0.85);
  play.tap(kPlates[0]);
  play.back();
  play.wait(1);
  EXPECT_THAT(opened, testing::IsEmpty());
  EXPECT_EQ(play.traced("MainScreen"), 0);
  play.back();
  EXPECT_EQ(play.traced("MainScreen"), 1);
}

TEST_F(LevelMap, OffersRatingAfterEveryThirdLevel) {
  finishLevel(1);
  finishLevel(2);
  EXPECT_FALSE(play.shows("RateUs_Popup1.png"));
  finishLevel(3);
  // Neither tap may reach the map; the second is on the sign of level 4, which is open by now and
  // would add a 9 to `opened`.
  play.tap({408, 292});
  play.tap(kPlates[3]);
  play.wait(2);
  play.snap("offer");
  EXPECT_THAT(opened, ElementsAre(1, 4, 7)) << "the map heard a tap through the popup";

  play.tapOn("Later", 0.4);
  EXPECT_FALSE(play.shows("RateUs_Popup1.png"));
  EXPECT_EQ(play.traced("UserRatingDone"), 0);
  finishLevel(4);
  EXPECT_FALSE(play.shows("RateUs_Popup1.png"));
}

TEST_F(LevelMap, ThePromotionButtonWaitsForFlagAndFileAndForTheFirstSecond) {
  constexpr Vec2 kButton{250, 63};
  const auto clicks = [this] { return play.traced("java MoreAppBTNOnClickListenerF"); };
  const std::string picture = (play.ownData.path() / "promotion.png").string();
  game.MoreAppPath = picture;
  game.isMoreAppShowFromService = true;
  play.wait(0.1);
  play.tap(kButton);
  EXPECT_EQ(clicks(), 0);

  // The file appears while the map is up, and the button must follow without a new visit.
  ASSERT_TRUE(Image(80, 80).savePng(picture));
  play.tapOn(picture);
  EXPECT_EQ(clicks(), 1);

  openScreen("LevelScreen", kDirect);
  // The button already shows at this point but does not react yet, so the running count stays at
  // 1.
  play.wait(0.8);
  play.tapOn(picture);
  EXPECT_EQ(clicks(), 1);
}

TEST(LevelUnlocks, SurviveARestart) {
  const TempFolder data;
  {
    // The inner scope ends the first run before the second starts on the same folder, so only what
    // was saved can carry over.
    Playthrough first({.scene = "LevelScreen", .data = data.path()});
    LevelScreen::OpenLevel(2);
  }
  Playthrough second({.scene = "LevelScreen", .data = data.path()});
  EXPECT_EQ(second.find(sign(2))->opacity, 255);
  EXPECT_EQ(second.find(sign(3))->opacity, 150);
}

TEST(LoadingScreen, LeadsToTheMapInItsOwnTime) {
  Playthrough play({.scene = "LoadingScreen"});
  play.wait(1.2);
  play.snap("loading");
  play.tap({512, 384});
  play.back();
  play.wait(0.5);
  EXPECT_FALSE(play.shows("LS_BG.png"));
  play.wait(0.1);
  EXPECT_TRUE(play.shows("LS_BG.png"));
}

}  // namespace
}  // namespace kh
