/*
 * Plays the dinner from table decoration through the menu to the meal with simulated touches, and
 * checks it by traced sounds and screens, by the pictures on show and by the visible slots of the
 * couple's skeleton. The helpers build on one another: decorate and order make single choices,
 * goOn changes the screen, and prepareDinner joins them into a dinner that is ready to eat. The
 * walkthrough and the test of the chosen dishes start from prepareDinner, while the tests of the
 * menu and of feeding open their own scene and so begin with its first choices.
 */
#include <set>

#include "chapters/dinner/menu/food_view.h"
#include "figures.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kStarterDish{372, 345};
constexpr Vec2 kMainDish{694, 345};
// A bite hangs 80 above the finger.
constexpr Vec2 kFingerAtAlbert{302, 301};
constexpr Vec2 kFingerAtMaria{749, 299};
constexpr Vec2 kNextPage{772, 70};
constexpr Vec2 kPreviousPage{30, 76};

void tapAndWait(Playthrough& play, std::string_view picture) { play.tapOn(picture, 0.6); }

// Category and choice count from 0 here and from 1 in the pictures: decorate(play, 3, 2) taps
// PanleItem_4, then PanelItem_4_3. The two names are spelled differently and have to stay so to
// match the pictures.
void decorate(Playthrough& play, int category, int choice) {
  tapAndWait(play, fmt::format("Ph17_TD_PanleItem_{}.png", category + 1));
  tapAndWait(play, fmt::format("Ph17_TD_PanelItem_{}_{}.png", category + 1, choice + 1));
}

// The course counts from 1 in its tab's picture but from 0 in those of its dishes: order(play, 0,
// 6) taps MainThumb_1, then Thumb_0_6.
void order(Playthrough& play, int course, int dish) {
  tapAndWait(play, fmt::format("Ph17_FV_MainThumb_{}.png", course + 1));
  // Dishes 0 to 4 are looked for on the previous page, later ones on the next. Tapping there every
  // time means that the helper need not know which page is open.
  play.tap(dish < 5 ? kPreviousPage : kNextPage);
  play.wait(0.6);
  tapAndWait(play, fmt::format("P11_Cooking_Thumb_{}_{}.png", course, dish));
}

// The trace of the new screen's name shows that the change has begun; settling after it keeps the
// caller's next tap from coming too early.
void goOn(Playthrough& play, std::string_view screen) {
  play.tapOn("Setting_Next.png");
  play.expectTrace(screen, 1);
  play.wait(0.1);
  play.settle();
}

// Matches by prefix, so a full name counts the copies of one picture and a shorter one a whole
// family.
long countShown(const Playthrough& play, std::string_view start) {
  return std::ranges::count_if(play.shown(),
                               [start](const Shown& each) { return each.name.starts_with(start); });
}

void prepareDinner(Playthrough& play) {
  play.skipIntroduction(0.6);
  play.snap("table");
  // Pairs categories 0 to 3 with choices 1 to 4, none of them the first choice, which is current
  // from the start and takes no tap.
  for (int category = 0; const int choice : {1, 2, 3, 4}) {
    decorate(play, category++, choice);
    play.snap("decorating");
  }
  goOn(play, "Phase17_FoodView");
  play.snap("menu");
  // Courses 0 to 3 get dishes 3, 7, 9 and 1, so both pages of the menu are used.
  for (int course = 0; const int dish : {3, 7, 9, 1}) {
    order(play, course++, dish);
    play.snap("ordering");
  }
  goOn(play, "Phase17_FoodEatingView");
}

const Walkthrough kDinner(16, [](Playthrough& play) {
  prepareDinner(play);
  play.wait(1);
  play.snap("dinner");
  play.wait(3.7);
  play.snap("toast");
  play.wait(1.5);
  play.down(kStarterDish);
  play.move({420, 300});
  play.wait(0.3);
  play.snap("bite");
  // A slide is told its start too, here the point where the move left the finger.
  play.slide({420, 300}, kFingerAtAlbert);
  play.up(kFingerAtAlbert);
  play.wait(0.3);
  play.drag(kMainDish, kFingerAtMaria);
  play.expectTrace("sound Do you like the decorations_.mp3");
  for (int line = 1; line <= 9; ++line) {
    play.tapOn("CommonStory_Next.png");
    play.wait(line == 8 ? 4.9 : 0.7);
    if (line <= 2 || line == 8) play.snap("talk");
  }
  play.expectCompletion();
});

// Counting exactly one trace shows that neither the line nor the completion is set off twice.
TEST(Dinner, IsPlayedFromIntroductionToCompletion) {
  Playthrough play({.scene = "Phase17_TableDecoration"});
  kDinner(play);
  EXPECT_EQ(play.traced("sound Okay, Maria.mp3"), 1);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), 1);
  EXPECT_EQ(game.whichLevel, 16);
}

// The choices of prepareDinner come back under their numbers: category 1 with choice 2 as
// UseItem_2_3, course 1 with dish 7 as Use_1_7. Table and plates are slots of the skeleton
// instead, and as hidden slots are left out of the list, an exact match also proves that no other
// table or plate shows.
TEST(Dinner, ShowsTheTableAndTheDishesThatWereChosen) {
  Playthrough play({.scene = "Phase17_TableDecoration"});
  prepareDinner(play);
  const Skeleton& couple = figureWith("Etting_Boy");
  EXPECT_THAT(shownSlots(couple, "Table"), ElementsAre("Table_3"));
  EXPECT_THAT(shownSlots(couple, "_plate"), ElementsAre("Boy_plate/5", "Girl_plate/5"));
  for (const char* picture :
       {"Ph17_TD_UseItem_2_3.png", "Ph17_TD_UseItem_3_4.png", "P11_Cooking_Use_0_3.png",
        "P11_Cooking_Use_1_7.png", "P11_Cooking_Use_2_9.png", "P11_Cooking_Use_3_1.png"}) {
    EXPECT_TRUE(play.shows(picture)) << picture;
  }
  EXPECT_EQ(countShown(play, "candle_Flame"), 3);

  // The way that the hint's hand shows.
  play.drag({664, 310}, {724, 369});
  // The bite is named after course and dish: the main dish is course 1, ordered as dish 7, hence
  // 1_7. The boy's slot stays hidden.
  EXPECT_THAT(shownSlots(couple, "_Use"), ElementsAre("Girl_Use/Ph17_CookingFoodCut_1_7"));
}

TEST(TableDecoration, TheCurrentChoiceTakesNoTapAndAChosenTabIsTicked) {
  Playthrough play({.scene = "Phase17_TableDecoration"});
  play.skipIntroduction();
  decorate(play, 0, 0);
  // This text is also the end of "sub panel tap.mp3", so a count of zero covers tabs and choices
  // alike.
  EXPECT_EQ(play.traced("panel tap.mp3"), 0);
  EXPECT_FALSE(play.shows("P11_Tick.png"));

  decorate(play, 3, 2);
  EXPECT_EQ(countShown(play, "Ph17_TD_UseItem_4_3.png"), 2);
  decorate(play, 2, 4);
  decorate(play, 3, 2);
  // Three choices were tapped, but the last was still the current one of its category and stayed
  // silent.
  EXPECT_EQ(play.traced("sub panel tap.mp3"), 2);

  decorate(play, 3, 0);
  EXPECT_EQ(countShown(play, "Ph17_TD_UseItem_4_1.png"), 2);
  // Categories 2 and 3 keep their ticks, although category 3 is back on its first choice.
  EXPECT_EQ(countShown(play, "P11_Tick.png"), 2);
}

// Course 0 leaves its first dish and returns to it, so with the other three changed there are
// three ticks and no celebration yet. Unlike on the table, going back to the first choice takes
// the tick away.
TEST(DinnerMenu, CelebratesOnceWhenNoCourseIsLeftOnItsFirstDish) {
  Playthrough play({.scene = "Phase17_FoodView"});
  order(play, 0, 6);
  order(play, 0, 0);
  for (int course = 1; course <= 3; ++course) order(play, course, 5);
  EXPECT_EQ(countShown(play, "P11_Tick.png"), 3);
  EXPECT_EQ(play.traced("Those choices are perfect"), 0);

  // Tapped without the page button of order: the course opens on the page that holds dish 1,
  // although the order before ended on the other page.
  tapAndWait(play, "Ph17_FV_MainThumb_1.png");
  tapAndWait(play, "P11_Cooking_Thumb_0_1.png");
  EXPECT_EQ(play.traced("Those choices are perfect"), 1);
  order(play, 0, 2);
  EXPECT_EQ(play.traced("Those choices are perfect"), 1);
  EXPECT_EQ(play.centreOf("P11_Cooking_Use_0_2.png"), Vec2(123, 398));
}

// An order lasts 1.8 seconds and taps its dish after 1.2, so the dishes are tapped about 1.2, 7
// and 8.8 seconds into the test. The first comes too soon after the start, the second is praised,
// and the third follows that praise by 1.8 seconds.
TEST(DinnerMenu, PraiseKeepsFiveSecondsFromTheLastLine) {
  Playthrough play({.scene = "Phase17_FoodView"});
  // Sums five wordings, so the result does not depend on which of them is spoken.
  const auto praises = [&] {
    return play.traced("FAVORITE") + play.traced("TASTY") + play.traced("LOVE IT") +
           play.traced("DELICIOUS") + play.traced("YUMMY");
  };
  order(play, 1, 1);
  EXPECT_EQ(praises(), 0);
  play.wait(4);
  order(play, 1, 2);
  order(play, 1, 3);
  EXPECT_EQ(praises(), 1);
}

TEST(DinnerMenu, HasFiveCallsForAnAbsentPlayer) {
  Playthrough play({.scene = "Phase17_FoodView"});
  // Marks where the trace stood before the calls, so that earlier lines are not counted.
  const auto before = std::ssize(play.traceLines());
  director().runningScene()->forEachInTree([](Node& node) {
    auto* menu = dynamic_cast<Phase17_FoodView*>(&node);
    for (int call = 0; menu && call < 100; ++call) menu->Idle_Vocal();
  });
  // The set drops repeats, so a hundred calls leave the different lines. Anything else traced in
  // between would count as well.
  const std::set<std::string> calls(play.traceLines().begin() + before, play.traceLines().end());
  EXPECT_THAT(calls, testing::SizeIs(5));
}

TEST(Dinner, OnlyTheVeryPointsOfItsSpotsPauseItAndLeadBackToTheMenu) {
  Playthrough play({.scene = "Phase17_FoodEatingView"});
  constexpr Vec2 kPauseSpot{60, 708};
  constexpr Vec2 kBackSpot{1084, 708};
  // Two points beside the spot is already a miss.
  for (const Vec2 spot : {kPauseSpot, kBackSpot}) play.tap(spot + Vec2(2, 0));
  play.wait(1);
  EXPECT_FALSE(play.shows("Exit_Popup.png"));
  EXPECT_EQ(play.traced("Phase17_FoodView"), 0);

  play.tap(kPauseSpot);
  play.tapOn("No", 0.5);
  play.tap(kBackSpot);
  play.expectTrace("Phase17_FoodView", 0.4);
}

TEST(Feeding, ABiteCountsOnlyAtSomeoneWhoHasNone) {
  Playthrough play({.scene = "Phase17_FoodEatingView"});
  const Skeleton& couple = figureWith("Etting_Boy");
  play.drag(kStarterDish, {500, 600});
  EXPECT_THAT(shownSlots(couple, "_Use"), IsEmpty());
  EXPECT_EQ(countShown(play, "Ph17_CookingFoodCut"), 0);
  EXPECT_TRUE(play.shows("Setting_Menu.png"));

  play.drag(kStarterDish, kFingerAtAlbert);
  play.wait(0.3);
  play.down(kStarterDish);
  play.slide(kStarterDish, kFingerAtAlbert);
  // A bite that has been eaten is a slot of the skeleton, so the one picture counted is the second
  // bite, still held over Albert, who already has his.
  EXPECT_EQ(countShown(play, "Ph17_CookingFoodCut"), 1);
  play.slide(kFingerAtAlbert, kFingerAtMaria);
  play.up(kFingerAtMaria);
  // Both bites are 0_0, the first dish of course 0, because this scene was opened without any
  // order.
  EXPECT_THAT(shownSlots(couple, "_Use"),
              ElementsAre("Boy_Use/Ph17_CookingFoodCut_0_0", "Girl_Use/Ph17_CookingFoodCut_0_0"));

  play.expectTrace("sound Do you like the decorations_.mp3", 1.1);
  // Once both have eaten, touching a dish brings no new bite.
  play.down(kMainDish);
  EXPECT_EQ(countShown(play, "Ph17_CookingFoodCut"), 0);
}

}  // namespace
}  // namespace kh
