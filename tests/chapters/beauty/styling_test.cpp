/*
 * Drives the make-up and dress-up chapters through their panels and checks what the girl wears.
 * Panels describes one chapter's thumbs and arrows, and its methods page to a category, then to an
 * item, and tap it. The two walkthroughs choose one item in each row; the level test plays them in
 * turn, then again, to see choices carried from one chapter into the other. The remaining tests
 * cover toggling, paging, blinking and marks that outlive a scene or a model.
 */
#include "chapters/beauty/models/makeup_character.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::ElementsAre;

constexpr std::string_view kDone = "Setting_Done.png";
// Row numbers mean something only together with their panel: row 1 is blush in the make-up and the
// dress in the dress-up.
constexpr int kBlush = 1, kEyeshadow = 2, kHair = 3, kLips = 4, kEyelash = 6, kEarrings = 9, kNecklace = 10;
constexpr int kDress = 1, kShoes = 2, kBracelet = 3;

// One of the two chapters' panels. Categories and items count from 1, as in their pictures' names.
struct Panels {
  // Both names are patterns. The category takes a row, the item a row and a number: row 3, item 10
  // gives MakeupSubThumb_3_3_10.png.
  std::string_view category;
  std::string_view item;
  // Points to tap: the main pair pages the categories, the sub pair the items of the open one.
  Vec2 mainNext, mainBack, subNext, subBack;

  // The pattern is a field, so it cannot be checked at compile time and has to be passed as a
  // runtime format.
  std::string thumb(int row, int n) const { return fmt::format(fmt::runtime(item), row, n); }

  static void press(Playthrough& play, Vec2 point) {
    play.tap(point);
    play.wait(0.5);
  }

  static void pageTo(Playthrough& play, const std::string& picture, Vec2 next, Vec2 back) {
    // Looks before each press, so paging stops once the picture is on show. Three steps are enough
    // for the longest row: ten hairstyles, three to a page, make four pages. A start on the second
    // page runs to the end first, then comes back as far as the first.
    for (const Vec2 arrow : {next, next, next, back, back, back}) {
      if (!play.shows(picture)) press(play, arrow);
    }
    press(play, play.centreOf(picture));
  }

  void open(Playthrough& play, int row) const {
    pageTo(play, fmt::format(fmt::runtime(category), row), mainNext, mainBack);
  }

  void pick(Playthrough& play, int row, int n) const {
    // Done even when the row is open already; a second tap on an open category gets no new answer.
    open(play, row);
    pageTo(play, thumb(row, n), subNext, subBack);
  }

  std::vector<int> itemsOnShow(Playthrough& play, int row) const {
    std::vector<int> items;
    // Twenty is well past the longest row, which has ten items.
    for (int n = 1; n <= 20; ++n) {
      if (play.shows(thumb(row, n))) items.push_back(n);
    }
    return items;
  }

  // A card's border is white unless the card is greyed.
  bool isGrey(Playthrough& play, int row, int n) const {
    // Fifty to the left of the centre lies on the border. Adding 128 to x and taking y from 768
    // turns a board point into a pixel, which holds for a picture with one pixel to a board unit.
    const Vec2 border = play.centreOf(thumb(row, n)) - Vec2(50, 0);
    return play.picture().at(static_cast<int>(border.x) + 128, 768 - static_cast<int>(border.y)).g <= 100;
  }
};

constexpr Panels kMakeup{"Makeup_MainThumb_1_{}.png",
                         "MakeupSubThumb_3_{}_{}.png",
                         {-31, 156},
                         {-31, 704},
                         {1059, 139},
                         {1059, 727}};
constexpr Panels kDressup{"Dressup_MainPanelThumb_{}.png",
                          "Dressup_SubPanelThumb_{}_{}.png",
                          {-50, 168},
                          {-50, 719},
                          {103, 162},
                          {106, 716}};

void begin(Playthrough& play) { play.skipIntroduction(1.2); }

void finish(Playthrough& play) {
  play.tapOn(kDone);
  play.expectCompletion();
}

void reopen(Playthrough& play, std::string_view scene) {
  // The scene is built anew within the same Playthrough, so the choices held in the game state
  // carry over.
  openScreen(scene, kDirect);
  play.wait(0.1);
  begin(play);
}

const Walkthrough kMakeupChapter(7, [](Playthrough& play) {
  begin(play);
  play.snap("plain");
  // Picks a hairstyle she does not have on yet, so that the choice changes something on a replay
  // too.
  const int hair = play.shows("Makeup_Used_3_3_5.png") ? 10 : 5;
  int row = 0;
  // One item for each row from 1 to 10: blush 1, eyeshadow 1, the hair, lips 2 and so on to
  // necklace 7. The level test looks for these very items, so a change here needs one there.
  for (const int n : {1, 1, hair, 2, 5, 3, 1, 3, 5, 7}) {
    kMakeup.pick(play, ++row, n);
    play.snap("chosen");
  }
  play.expectTrace("sound Excellent Make up.mp3");
  finish(play);
});

const Walkthrough kDressupChapter(8, [](Playthrough& play) {
  begin(play);
  play.snap("plain");
  int row = 0;
  // Dress 4, shoes 4 and bracelet 7; the level test looks for that dress again after the replay.
  for (const int n : {4, 4, 7}) {
    kDressup.pick(play, ++row, n);
    play.snap("chosen");
  }
  play.expectTrace("sound Excellent Selection.mp3");
  finish(play);
});

TEST(BeautyLevel, LeadsFromTheMapToTheNextUnlockWithTheMakeupCarriedOver) {
  Playthrough play({.scene = "LevelScreen"});
  settings().setBool("LevelOpen3", true);
  // Opened again so that the map is built with the unlock in place.
  openScreen("LevelScreen", kDirect);
  play.wait(3);
  play.tap({938, 569});
  play.expectTrace("Glimmerfen : MakeupView");
  kMakeupChapter(play);
  play.leaveCompletion();
  // The make-up alone does not open the next level; that takes the dress-up as well.
  EXPECT_FALSE(settings().getBool("LevelOpen4"));

  // Row and item of each choice made in the make-up walkthrough.
  for (const char* worn : {"1_1", "2_1", "3_5", "4_2", "5_5", "6_3", "7_1", "8_3", "9_5", "10_7"}) {
    EXPECT_TRUE(play.shows(fmt::format("DressUp_MaintainMakeup_{}.png", worn))) << worn;
  }
  play.waitFor("DressUp_EyeBlink_3.png");
  EXPECT_TRUE(play.shows("DressUp_EyeBlink_EyeShaodw_1.png"));
  kDressupChapter(play);
  play.leaveCompletion();
  EXPECT_TRUE(settings().getBool("LevelOpen4"));

  // Played again, what comes off in the make-up comes off in the dress-up too.
  play.wait(3);
  play.tap({938, 569});
  begin(play);
  // The same items as in the first play, so each tap takes one off.
  for (const auto& [row, n] :
       {std::pair(kEyeshadow, 1), std::pair(kLips, 2), std::pair(kEyelash, 3), std::pair(kEarrings, 5)}) {
    kMakeup.pick(play, row, n);
  }
  play.snap("taken off");
  finish(play);
  play.leaveCompletion();
  for (const char* worn : {"2_1", "4_2", "6_3", "9_5"}) {
    EXPECT_FALSE(play.shows(fmt::format("DressUp_MaintainMakeup_{}.png", worn))) << worn;
  }
  // Her own features return where make-up came off, while the dress from the first play stays on.
  for (const char* own : {"Dressup_Girl_3_9.png", "Dressup_Girl_3_7.png", "Dressup_Used_1_4.png"}) {
    EXPECT_TRUE(play.shows(own)) << own;
  }
  begin(play);
  play.waitFor("Dressup_Girl_3_8.png");
  play.snap("blink");
  EXPECT_FALSE(play.shows("DressUp_EyeBlink_EyeShaodw_1.png"));
}

TEST(Makeup, EveryItemGoesOnAndIsRewardedOnlyOnce) {
  Playthrough play({.scene = "MakeupView"});
  begin(play);
  int row = 0;
  // The number of items in each of the ten rows. The praise is still unheard when the tenth row
  // begins, and has come once by the end, after 63 picks.
  for (const int items : {5, 5, 10, 5, 5, 5, 5, 5, 9, 9}) {
    ++row;
    EXPECT_EQ(play.traced("sound Excellent Make up.mp3"), 0);
    for (int n = 1; n <= items; ++n) {
      kMakeup.pick(play, row, n);
      EXPECT_TRUE(play.shows(fmt::format("Makeup_Used_3_{}_{}.png", row, n))) << row << ' ' << n;
      // The dress-up chapter needs its own picture of each item, and nothing in this scene would
      // show that one was lacking.
      EXPECT_TRUE(files().exists(fmt::format("DressUp_MaintainMakeup_{}_{}.png", row, n))) << row << ' ' << n;
      if (row == kHair) play.snap("hair");
    }
  }
  EXPECT_EQ(play.traced("sound Excellent Make up.mp3"), 1);
  EXPECT_EQ(play.traced("sound Choose eyelash.mp3"), 1) << "the open category does not answer again";
}

TEST(Makeup, ASecondTapTakesAllButTheHairOffAndALaterVisitShowsWhatIsLeft) {
  Playthrough play({.scene = "MakeupView"});
  begin(play);
  // She wears this hairstyle from the start, so the pick changes nothing and makes no sound.
  kMakeup.pick(play, kHair, 1);
  EXPECT_EQ(play.traced("sound sub panel tap.mp3"), 0);
  for (const int row : {kBlush, kLips}) {
    // The first pick puts the item on and greys its card; the second takes it off and clears the
    // card.
    kMakeup.pick(play, row, 2);
    EXPECT_TRUE(kMakeup.isGrey(play, row, 2));
    kMakeup.pick(play, row, 2);
    EXPECT_FALSE(kMakeup.isGrey(play, row, 2));
    EXPECT_FALSE(play.shows(fmt::format("Makeup_Used_3_{}_2.png", row)));
  }
  EXPECT_TRUE(play.shows("Makeup_Used_3_4_0.png"));
  kMakeup.pick(play, kEyeshadow, 4);

  reopen(play, "MakeupView");
  kMakeup.open(play, kEyeshadow);
  EXPECT_TRUE(play.shows("Makeup_Used_3_2_4.png"));
  EXPECT_TRUE(kMakeup.isGrey(play, kEyeshadow, 4));
  EXPECT_FALSE(kMakeup.isGrey(play, kEyeshadow, 3));
}

TEST(Makeup, PagingStopsAtTheEndsOfARowAndLeavesNothingBehind) {
  Playthrough play({.scene = "MakeupView"});
  begin(play);
  const auto turn = [&](Vec2 arrow, int times) {
    // No pause between the taps, so the later ones arrive while the row may still be moving.
    for (int turns = 0; turns < times; ++turns) play.tap(arrow);
    play.wait(0.5);
  };
  kMakeup.open(play, kBlush);
  // All five blushes fit on one page, so there is nowhere to turn.
  turn(kMakeup.subNext, 1);
  EXPECT_THAT(kMakeup.itemsOnShow(play, kBlush), ElementsAre(1, 2, 3, 4, 5));

  kMakeup.open(play, kHair);
  // Three turns reach the last page; the other three must not run past it.
  turn(kMakeup.subNext, 6);
  EXPECT_THAT(kMakeup.itemsOnShow(play, kHair), ElementsAre(10));
  play.tap({1059, 424});
  EXPECT_TRUE(play.shows("Makeup_Used_3_3_1.png")) << "the slot after the last is empty";
  turn(kMakeup.subBack, 6);
  EXPECT_THAT(kMakeup.itemsOnShow(play, kHair), ElementsAre(1, 2, 3));

  kMakeup.open(play, kNecklace);
  // Remembers where item 2 stands, then taps that spot right after the row has begun to turn. The
  // page must still come to rest on 4, 5 and 6 alone.
  const Vec2 leaving = play.centreOf(kMakeup.thumb(kNecklace, 2));
  play.tap(kMakeup.subNext);
  turn(leaving, 1);
  EXPECT_THAT(kMakeup.itemsOnShow(play, kNecklace), ElementsAre(4, 5, 6));
  turn(kMakeup.subNext, 3);
  EXPECT_THAT(kMakeup.itemsOnShow(play, kNecklace), ElementsAre(7, 8, 9));
}

int differingPixels(const Image& a, const Image& b, const Rect& area) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < area.top(); ++y) {
    for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
      const Color one = a.at(x + 128, 768 - y), other = b.at(x + 128, 768 - y);
      // Green stands for the whole colour, with a tolerance of 12: 200 against 212 counts as
      // equal, 213 does not.
      if (std::abs(one.g - other.g) > 12) ++count;
    }
  }
  return count;
}

TEST(Styling, ClosedLidsHideEveryLensAndLiner) {
  struct Case {
    const char* scene;
    const char* closedEyes;
    Rect eyes;
  };
  for (const Case& each : {Case{"MakeupView", "MakupCharacter_EB_3_0.png", {360, 390, 300, 130}},
                           Case{"DressupView", "Dressup_Girl_3_8.png", {496, 632, 90, 40}}}) {
    Playthrough play({.scene = each.scene});
    // Gives the picture with open eyes first and the closed one second, though they are taken the
    // other way round. Reopening the scene each time makes the model show what was chosen since.
    const auto openAndClosed = [&] {
      reopen(play, each.scene);
      play.waitFor(each.closedEyes);
      play.snap("blink");
      Image closed = play.picture();
      play.wait(0.3);
      return std::pair{play.picture(), std::move(closed)};
    };
    const auto plain = openAndClosed();
    for (int n = 1; n <= 5; ++n) {
      // Each n differs from the one before, so the call replaces the item and does not take it
      // off.
      game.FullCharacter->ChangeItem(MakeupLayer::EyeLens, n);
      game.FullCharacter->ChangeItem(MakeupLayer::Eyeliner, n);
      const auto madeUp = openAndClosed();
      EXPECT_GT(differingPixels(plain.first, madeUp.first, each.eyes), 50) << each.scene << n;
      EXPECT_EQ(differingPixels(plain.second, madeUp.second, each.eyes), 0) << each.scene << n;
    }
  }
}

TEST(Dressup, EveryItemGoesOnAndComesOffAndAUsedCategoryAsksNoMore) {
  Playthrough play({.scene = "DressupView"});
  begin(play);
  for (const int row : {kDress, kShoes, kBracelet}) {
    for (int n = 1; n <= 7; ++n) {
      kDressup.pick(play, row, n);
      EXPECT_TRUE(play.shows(fmt::format("Dressup_Used_{}_{}.png", row, n))) << row << ' ' << n;
    }
    // Item 7 is still on from the loop, so this pick takes it off and leaves the row empty.
    kDressup.pick(play, row, 7);
    EXPECT_FALSE(play.shows(fmt::format("Dressup_Used_{}_7.png", row))) << row;
  }
  for (const char* own : {"Dressup_Girl_3_4.png", "Dressup_Used_2_0.png", "Dressup_BackSide_0.png"}) {
    EXPECT_TRUE(play.shows(own)) << own;
  }
  // Used rows stay quiet: the request for a dress was heard on the first opening and not again.
  kDressup.open(play, kDress);
  EXPECT_EQ(play.traced("sound Select a beautiful dress.mp3"), 1);
  EXPECT_EQ(play.traced("sound Excellent Selection.mp3"), 1);
}

TEST(Dressup, TheMarksOutliveTheModel) {
  Playthrough play({.scene = "DressupView"});
  begin(play);
  kDressup.pick(play, kDress, 2);
  // The new models start without the dress picked above, but the card has to stay grey.
  renewGirlModels();
  reopen(play, "DressupView");
  kDressup.open(play, kDress);
  EXPECT_TRUE(kDressup.isGrey(play, kDress, 2));

  // The mark still stands, so the first pick counts as taking the dress off; the second puts it on
  // again.
  kDressup.pick(play, kDress, 2);
  EXPECT_FALSE(play.shows("Dressup_Used_1_2.png"));
  kDressup.pick(play, kDress, 2);
  EXPECT_TRUE(play.shows("Dressup_Used_1_2.png"));
}

}  // namespace
}  // namespace kh
