/*
 * Decorates the room by choosing from six categories and checks the pictures that appear, both
 * there and in the proposal scene, which shows the same choices. The state outlives a scene: a
 * test opens a second screen in the same playthrough to see what was kept or forgotten. Pictures
 * are counted by the rest of their name after a common stem, so one comparison covers which are
 * shown and how many of each.
 */
#include "runtime/catalogue.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The wait lets panels finish moving, as the next press has to find its picture in place.
void press(Playthrough& play, std::string_view name) { play.tapOn(name, 1.1); }

// Categories and choices count from 1 here, as in the pictures' names.
void open(Playthrough& play, int category) {
  press(play, fmt::format("Ph3_MainPanelThumb_{}.png", category));
}

void choose(Playthrough& play, int category, int choice) {
  press(play, fmt::format("Ph3_SubPanelThumb_{}_{}.png", category, choice));
}

// How many are shown of each picture whose name starts with `stem`, by the rest of the name.
std::map<std::string, int> count(const Playthrough& play, std::string_view stem) {
  std::map<std::string, int> counts;
  for (const Shown& each : play.shown()) {
    // With the stem "Ph3_BallonUse_" the picture "Ph3_BallonUse_4.png" is counted under "4.png".
    if (each.name.starts_with(stem)) ++counts[each.name.substr(stem.size())];
  }
  return counts;
}

void decorateAll(Playthrough& play) {
  // Categories 1 to 6 get the choices 3, 1, 2, 3, 2 and 5.
  for (int category = 1; const int choice : {3, 1, 2, 3, 2, 5}) {
    // Categories 5 and 6 are on another page of the panel, which has to be turned once.
    if (category == 5) press(play, "CommonPrevious.png");
    open(play, category);
    choose(play, category, choice);
    play.snap("chosen");
    // Goes from the choices back to the categories; without it the next category could not be
    // opened.
    press(play, "Commonback.png");
    ++category;
  }
}

const Walkthrough kDecoration(5, [](Playthrough& play) {
  play.skipIntroduction(1.5);
  play.snap("bare");
  decorateAll(play);
  play.snap("decorated");
  play.tapOn("Setting_Done.png");
  play.expectCompletion();
});

TEST(Decoration, IsPlayedToCompletionAndItsChoicesAppearInTheProposalRoom) {
  Playthrough play({.scene = "Phase3_HouseDecoration"});
  kDecoration(play);
  EXPECT_EQ(play.traced("setting LevelOpen3 true"), 1);

  // Opened in the same playthrough, so the proposal finds the choices just made.
  openScreen("Phase18_ProposeView", kDirect);
  play.skipIntroduction(3);
  play.snap("proposal");
  EXPECT_THAT(count(play, "Ph3_UseItem_"),
              ElementsAre(Pair("1_3.png", 1), Pair("2_1.png", 1), Pair("3_2.png", 1), Pair("4_3.png", 1),
                          Pair("5_2.png", 1), Pair("6_5.png", 1)));
  // Balloon choice 3, in the mixture that the next test lists for it: 12 + 12 + 24 = 48.
  EXPECT_THAT(count(play, "Ph3_BallonUse_"),
              ElementsAre(Pair("1.png", 12), Pair("4.png", 12), Pair("5.png", 24)));
}

TEST(Decoration, EachBalloonChoiceRecoloursAllBalloonsAndNoneCanBePopped) {
  // Each pattern adds up to 48 balloons. As whole maps are compared, one balloon left in an
  // earlier colour would fail the test.
  const std::map<std::string, int> patterns[] = {{{"1.png", 48}},
                                                 {{"2.png", 24}, {"3.png", 24}},
                                                 {{"1.png", 12}, {"4.png", 12}, {"5.png", 24}},
                                                 {{"6.png", 8}, {"7.png", 8}, {"8.png", 8}, {"9.png", 24}},
                                                 {{"10.png", 24}, {"11.png", 24}}};
  Playthrough play({.scene = "Phase3_HouseDecoration"});
  play.skipIntroduction(1.5);
  open(play, 1);
  EXPECT_THAT(count(play, "Ph3_BallonUse_"), IsEmpty());
  for (int choice = 1; choice <= 5; ++choice) {
    choose(play, 1, choice);
    // Taps among the balloons; a popped one would be missing from the count that follows.
    play.tap({526, 252});
    play.snap("balloons");
    EXPECT_EQ(count(play, "Ph3_BallonUse_"), patterns[choice - 1]) << choice;
  }
}

TEST(Decoration, TheCurrentChoiceTakesNoTapsAndAFullRoomIsCelebratedOnce) {
  Playthrough play({.scene = "Phase3_HouseDecoration"});
  play.skipIntroduction(1.5);
  decorateAll(play);
  // The panel was left on its second page, so category 5 can be opened without turning it.
  open(play, 5);
  choose(play, 5, 2);
  // Six choices from decorateAll; the repeated one adds no sound.
  EXPECT_EQ(play.traced("sound sub panel tap.mp3"), 6);
  choose(play, 5, 4);
  EXPECT_THAT(count(play, "Ph3_UseItem_5_"), ElementsAre(Pair("4.png", 1)));
  // The room was already full before this change, so there is no second celebration.
  EXPECT_EQ(play.traced("sound PARTICLE.mp3"), 1);
}

// The scene and its balloon layer each have a hot-spot, in the same place.
TEST(Decoration, OnlyTheExactPointOfTheHotSpotPausesAndItDoesSoOnce) {
  constexpr Vec2 kHotSpot{60, 708};
  Playthrough play({.scene = "Phase3_HouseDecoration"});
  play.skipIntroduction(1.5);
  play.tap(kHotSpot + Vec2(1, 0));
  play.wait(1);
  EXPECT_FALSE(play.shows("Exit_Popup.png"));

  play.tap(kHotSpot);
  // Done lies under the popup now, and a tap on it must not finish the level.
  play.tapOn("Setting_Done.png", 2);
  play.snap("paused");
  EXPECT_THAT(count(play, "Exit_Popup."), ElementsAre(Pair("png", 1)));
  EXPECT_EQ(play.traced("sound otherbutton.mp3"), 1);

  press(play, "No");
  EXPECT_TRUE(play.shows("Setting_Done.png"));
  open(play, 1);
  // After the pause the panel works as before.
  EXPECT_TRUE(play.shows("Ph3_SubPanelThumb_1_1.png"));
}

TEST(Decoration, DoneAtOnceForgetsAnEarlierVisitAndLeavesTheProposalTheFirstChoices) {
  Playthrough play({.scene = "Phase3_HouseDecoration"});
  play.skipIntroduction(1.5);
  open(play, 3);
  // A choice other than the first, so that a leftover from this visit would show up in the
  // proposal.
  choose(play, 3, 4);

  openScreen("Phase3_HouseDecoration", kDirect);
  play.skipIntroduction(1.5);
  play.tapOn("Setting_Done.png");
  play.expectCompletion();

  openScreen("Phase18_ProposeView", kDirect);
  play.wait(0.1);
  for (int category = 1; category <= 6; ++category)
    EXPECT_TRUE(play.shows(fmt::format("Ph3_UseItem_{}_1.png", category))) << category;
  // The 48 balloons in one colour are the pattern of choice 1, although no balloons were ever
  // chosen.
  EXPECT_THAT(count(play, "Ph3_BallonUse_"), ElementsAre(Pair("1.png", 48)));
}

}  // namespace
}  // namespace kh
