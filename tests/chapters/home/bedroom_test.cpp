/*
 * Plays the cleaning of the bedroom: rubbish into the bin, stains rubbed away with three tools,
 * then the book and the pillows put in place. These steps open one after another, so a test of a
 * later one has to do the earlier ones first. Tools and carried things do not act at the finger
 * but at a fixed distance from it, which the helpers subtract from the target.
 */
#include "chapters/home/housework_steps.h"

namespace kh {
namespace {

// A carried thing hangs 80 above the finger.
constexpr Vec2 kFingerAtBin{609, 137};
constexpr Vec2 kFingerAtShelf{68, 280};
// From the finger to where the mop wipes. To reach the puddle at (351, 185) the finger goes to
// (351 - 90, 185 + 225), which is (261, 410).
constexpr Vec2 kMopReach{90, -225};
constexpr Vec2 kPuddle{351, 185};

void binAllRubbish(Playthrough& play) {
  for (int item = 1; item <= 5; ++item) {
    play.drag(play.centreOf(fmt::format("Ph3_DurtMoveWithShadow_{}.png", item)), kFingerAtBin);
    play.wait(0.7);
  }
  // The tools are not there at once after the last piece; callers go on to look for their icons.
  play.wait(2.5);
}

// Watches the hand go from the bed to the shelf, then drags as it did.
void followTheHand(Playthrough& play) {
  constexpr std::string_view kHand = "IndicationHand.png";
  constexpr Vec2 kFingertip{-42, 32};
  // Waits for the far end of the hand's way first. The start is read afterwards, so that the drag
  // begins while the hand is still at the bed.
  play.waitUntil([&] { return play.shows(kHand) && play.centreOf(kHand).x < 130; }, "the hand to arrive");
  const Vec2 to = play.centreOf(kHand) + kFingertip;
  play.waitUntil([&] { return play.shows(kHand) && play.centreOf(kHand).x > 700; }, "the hand to set out");
  play.drag(play.centreOf(kHand) + kFingertip, to);
}

void rubAway(Playthrough& play, std::string_view icon, Vec2 reach, std::initializer_list<Vec2> stains,
             int moves) {
  play.down(play.centreOf(icon));
  // The first stain gets these 30 moves on top of its share, so that the picture shows a stain
  // half gone. The puddle is therefore rubbed 30 + 20 = 50 times.
  play.rub(*stains.begin() - reach, 30);
  play.snap("rubbing");
  for (const Vec2 stain : stains) play.rub(stain - reach, moves);
  play.up({512, 384});
  play.wait(1.1);
}

const Walkthrough kBedroom(1, [](Playthrough& play) {
  play.skipIntroduction(2);
  play.snap("rubbish");
  binAllRubbish(play);
  play.snap("tools");

  rubAway(play, "Ph2_PanelTool_2.png", kMopReach, {kPuddle}, 20);
  rubAway(play, "Ph2_PanelTool_1.png", {75, 100},
          {{172, 642},
           {383, 649},
           {843, 642},
           {282, 625},
           {509, 568},
           {625, 458},
           {171, 258},
           {563, 383},
           {410, 420},
           {336, 332},
           {711, 404}},
          50);
  rubAway(play, "Ph2_PanelTool_3.png", {-40, -265}, {{688, 193}, {289, 178}, {482, 173}, {806, 194}}, 82);
  play.expectTrace("sound Put all the things properly in its place.mp3");
  play.snap("book");

  // This attempt has to fail before the hint is followed, and it must leave the thing where the
  // hand points.
  play.drag(play.centreOf("Ph2_Pillow_6.png"), {300, 300});
  EXPECT_TRUE(play.shows("Ph2_Pillow_6.png")) << "let go short of the shelf, it is back on the bed";
  followTheHand(play);
  for (int pillow = 1; pillow <= 5; ++pillow) {
    play.wait(0.5);
    if (pillow <= 2) play.snap("pillows");
    play.tapOn(fmt::format("Ph2_Pillow_{}.png", pillow));
  }
  play.expectTrace("sound It's looking great.mp3");
  play.wait(1);
  play.snap("clean");
  play.expectCompletion();
});

TEST(Bedroom, IsPlayedFromIntroductionToCompletion) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  kBedroom(play);
  EXPECT_EQ(play.traced("sound object put.mp3"), 5);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), 1);
}

// Rubs where the tool's own ghost shows instead of at known distances, so a ghost drawn away from
// the working point would leave stains behind.
TEST(Bedroom, EachToolCleansWhereItsGhostShows) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  play.skipIntroduction(2);
  binAllRubbish(play);
  rubWhereTheGhostShows(play, "Ph2_PanelTool_1.png", {0.2, 0.2});
  rubWhereTheGhostShows(play, "Ph2_PanelTool_3.png", {0.9, 0.9});
  rubWhereTheGhostShows(play, "Ph2_PanelTool_2.png", {0.1, 0.9});
  for (const std::string_view stain : {"Ph2_MainDust_", "Ph2_DustWater", "Ph2_FLoorDust_"}) {
    EXPECT_FALSE(anyLeft(play, stain)) << stain;
  }
  play.expectTrace("sound Put all the things properly in its place.mp3");
}

TEST(Bedroom, RubbishDroppedBesideTheBinGoesBackAndASecondFingerTakesNothing) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  play.skipIntroduction(2);
  const Vec2 home = play.centreOf("Ph3_DurtMoveWithShadow_2.png");
  play.down(home);
  play.move({400, 500});
  // The second finger touches another piece while the first still holds one. It goes to the bin
  // and lifts there, and nothing is put in.
  play.down(play.centreOf("Ph3_DurtMoveWithShadow_3.png"), 1);
  play.move(kFingerAtBin, 1);
  play.up(kFingerAtBin, 1);
  play.up({400, 500});
  play.wait(0.5);
  // The first piece was let go away from the bin, so it is back exactly where it lay.
  EXPECT_EQ(play.centreOf("Ph3_DurtMoveWithShadow_2.png"), home);
  EXPECT_EQ(play.traced("sound object put.mp3"), 0);
}

TEST(Bedroom, AToolLetGoHalfWayKeepsItsWorkAndLaterStepsWait) {
  Playthrough play({.scene = "Phase2_HouseCleanUp"});
  play.skipIntroduction(2);
  binAllRubbish(play);
  play.down(play.centreOf("Ph2_PanelTool_2.png"));
  play.rub(kPuddle - kMopReach, 49);
  play.up({512, 384});
  play.wait(0.6);
  // 49 moves leave the puddle barely visible, and it neither vanishes nor comes back when the tool
  // is let go.
  EXPECT_EQ(play.find("Ph2_DustWater.png").value().opacity, 10);

  // With stains left, neither the drag to the shelf nor the tap on a pillow does anything.
  play.drag(play.centreOf("Ph2_Pillow_6.png"), kFingerAtShelf);
  play.tapOn("Ph2_Pillow_1.png");
  EXPECT_FALSE(play.shows("Ph2_UseBook.png"));
  EXPECT_EQ(play.centreOf("Ph2_Pillow_1.png"), Vec2(782, 443));

  // The mop goes on from what was left, so a short touch is enough now.
  play.drag(play.centreOf("Ph2_PanelTool_2.png"), kPuddle - kMopReach, 1);
  EXPECT_FALSE(play.shows("Ph2_DustWater.png"));
  EXPECT_EQ(play.traced("sound Clean water from the floor.mp3"), 1);
}

}  // namespace
}  // namespace kh
