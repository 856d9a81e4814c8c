/*
 * Plays the search for the phone in a dark room and the tidying that follows: rubbish, two tools,
 * then three things to put right. The walkthrough takes many of its touches from the hint's hand
 * and arrows, so it fails if a hint points to the wrong place. The other tests leave that path, to
 * show that a step cannot be done before its turn and that the tools may be used in either order.
 */
#include "chapters/home/housework_steps.h"

namespace kh {
namespace {

constexpr std::string_view kPhone = "Ph4_SofaObj_5.png";
constexpr std::string_view kDark = "CandleFind_BlackTransparent.png";
constexpr std::string_view kHand = "IndicationHand.png";
constexpr std::string_view kArrow = "Common_ArrowIndication.png";
constexpr std::string_view kDuster = "Ph2_PanelTool_1.png";
constexpr std::string_view kBroom = "Ph2_PanelTool_3.png";
constexpr Vec2 kCentre{512, 384};
constexpr Vec2 kFingerAtBin{300, 141};
// From the middle of the hint's hand.
constexpr Vec2 kFingertip{-42, 32};

// Waits for the hand and gives the point under its fingertip, not the middle of its picture.
Vec2 pointedAt(Playthrough& play) {
  play.waitFor(kHand);
  return play.centreOf(kHand) + kFingertip;
}

void binRubbish(Playthrough& play, int first, int last) {
  for (int item = first; item <= last; ++item) {
    play.drag(play.centreOf(fmt::format("Ph4_DurtMoveWithShadow_{}.png", item)), kFingerAtBin);
    play.wait(0.7);
  }
}

// Rubs with the held tool until no stain of that family is left.
void rubAway(Playthrough& play, std::string_view stains, Vec2 reach) {
  // The caller must already hold the tool, since the rubbing starts without a touch of its own;
  // the finger lifts here at the end.
  bool snapped = false;
  for (const Shown& stain : play.shown()) {
    if (!stain.name.starts_with(stains)) continue;
    play.rub(stain.box.centre() - reach, 30);
    // The exchange yields false just the first time, so one picture is taken however many stains
    // there are.
    if (!std::exchange(snapped, true)) play.snap("rubbing");
    // With the 30 moves before the picture this makes 82 for each stain.
    play.rub(stain.box.centre() - reach, 52);
  }
  play.up(kCentre);
  play.wait(0.6);
}

// Takes the place of the icon from the caller, so that the walkthrough can pass on the point shown
// by the hint's hand.
void dust(Playthrough& play, Vec2 icon) {
  play.down(icon);
  rubAway(play, "Ph4_MainDust", {75, 100});
}

void sweep(Playthrough& play) {
  play.down(play.centreOf(kBroom));
  rubAway(play, "Ph4_FloorDust", {-40, -265});
}

void tapUnderArrows(Playthrough& play) {
  play.wait(1.2);
  play.snap("tidying");
  for (int thing = 0; thing < 3; ++thing) {
    // The thing to tap lies 62 below the arrow. The arrow is looked up anew each time, since it
    // moves on when a thing has been put right.
    play.tap(play.centreOf(kArrow) - Vec2(0, 62));
    play.wait(0.2);
  }
}

const Walkthrough kFindPhone(2, [](Playthrough& play) {
  play.skipIntroduction();
  const Vec2 light = pointedAt(play);
  play.snap("dark");
  // The light is led from where the hand shows to the phone; after that the hand points at the
  // phone itself.
  play.drag(light, play.centreOf(kPhone));
  play.wait(0.6);
  play.snap("spotted");
  play.tap(pointedAt(play));
  play.wait(0.3);
  play.snap("found");
  play.wait(1.8);
  play.snap("rubbish");

  binRubbish(play, 1, 5);
  const Vec2 icon = pointedAt(play);
  play.snap("tools");
  play.wait(0.1);
  dust(play, icon);
  sweep(play);
  play.expectTrace("sound Put all the things properly.mp3");

  tapUnderArrows(play);
  play.wait(1);
  play.snap("clean");
  play.expectCompletion();
});

int brightnessAt(const Image& picture, Vec2 point) {
  // The picture starts 128 left of the scene's zero and counts its rows from the top: the point
  // (890, 500) is column 1018, row 268.
  const Color pixel = picture.at(static_cast<int>(point.x) + 128, 768 - static_cast<int>(point.y));
  return std::max({pixel.r, pixel.g, pixel.b});
}

TEST(FindPhone, IsPlayedFromIntroductionToCompletionByFollowingItsHints) {
  Playthrough play({.scene = "Phase4_FindThePhone"});
  kFindPhone(play);
  EXPECT_EQ(play.traced("sound That was fast!!"), 1);
  EXPECT_EQ(play.traced("sound object put.mp3"), 5);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), 1);
}

TEST(FindPhone, OnlyTheLightShowsTheRoomAndNothingIsTakenInTheDark) {
  Playthrough play({.scene = "Phase4_FindThePhone"});
  play.skipIntroduction();
  play.drag({900, 600}, {800, 500});
  EXPECT_NEAR(play.centreOf(kDark).x, kCentre.x, 0.01) << "the light has not been grabbed yet";

  play.drag(kCentre, {1100, 500});
  // The finger went on to 1100, but the light stops at 890.
  EXPECT_NEAR(play.centreOf(kDark).x, 890, 0.01);
  const Image picture = play.picture();
  EXPECT_GT(brightnessAt(picture, {890, 500}), 200);
  // Samples the corners and the middle, including points close to both side edges, where a dark
  // cover that is too narrow would let the room show.
  for (const Vec2 point : {Vec2(-125, 5), Vec2(411, 376), Vec2(650, 150), Vec2(1148, 5), Vec2(400, 760)}) {
    EXPECT_LT(brightnessAt(picture, point), 60) << point.x << ", " << point.y;
  }

  // Neither the phone nor a piece of rubbish can be taken while the room is dark.
  play.tapOn(kPhone);
  play.drag(play.centreOf("Ph4_DurtMoveWithShadow_2.png"), kFingerAtBin);
  play.wait(1);
  EXPECT_TRUE(play.shows(kPhone));
  EXPECT_EQ(play.traced("sound object put.mp3"), 0);
  EXPECT_LT(distance(play.centreOf(kDark), kFingerAtBin), 0.01) << "once grabbed, it follows any drag";
}

TEST(FindPhone, TheHintButtonFindsThePhoneOnceAndEachLaterStepWaitsItsTurn) {
  Playthrough play({.scene = "Phase4_FindThePhone"});
  play.skipIntroduction();
  const Vec2 button = play.centreOf("P10_HintBtn.png");
  play.tap(button);
  play.wait(2);
  for (const std::string_view gone : {kPhone, kDark, kHand}) EXPECT_FALSE(play.shows(gone)) << gone;
  // A second tap must not find the phone again; the single "object in" sound below proves it.
  play.tap(button);

  // Four pieces of five are not enough to bring out the tools, however long the wait.
  binRubbish(play, 1, 4);
  play.wait(3);
  EXPECT_EQ(play.traced("sound object in.mp3"), 1);
  EXPECT_FALSE(play.shows(kBroom));
  binRubbish(play, 5, 5);
  play.wait(2);

  // Sweeps before dusting, the reverse of the walkthrough.
  sweep(play);
  play.tapOn("Ph4_SofaObj_6.png");
  // The sofa has to wait, because the dust has not been wiped yet.
  EXPECT_FALSE(play.shows("Ph4_Pillow-Right.png"));
  dust(play, play.centreOf(kDuster));
  tapUnderArrows(play);
  EXPECT_TRUE(play.shows("Ph4_Pillow-Right.png"));
  play.expectCompletion();
}

TEST(FindPhone, EachToolCleansWhereItsGhostShows) {
  Playthrough play({.scene = "Phase4_FindThePhone"});
  play.skipIntroduction();
  play.tap(play.centreOf("P10_HintBtn.png"));
  play.wait(2);
  binRubbish(play, 1, 5);
  play.wait(2);
  // Finds the working point from the ghost instead of the fixed distances that sweep and dust use.
  rubWhereTheGhostShows(play, kBroom, {0.9, 0.9});
  rubWhereTheGhostShows(play, kDuster, {0.2, 0.2});
  for (const std::string_view stain : {"Ph4_MainDust_", "Ph4_FloorDust_"}) {
    EXPECT_FALSE(anyLeft(play, stain)) << stain;
  }
  play.expectTrace("sound Put all the things properly.mp3");
}

}  // namespace
}  // namespace kh
