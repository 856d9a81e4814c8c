/*
 * Plays the power cut from the dark room to the blown-out candle, and checks the rules of its
 * small games. The helpers form a chain, each starting on the view where the last one stopped:
 * find the candles, strike a match, light the wick and open the fuse box, join the wires, restore
 * the power. Tests run the chain as far as they need and then try wrong or early touches. Sounds
 * in the trace serve as proof that a step was accepted.
 */
#include "engine/audio/audio.h"
#include "runtime/bridge/demo_class.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kMatch = "CandleBurning_Machis_Stick1.png";
constexpr std::string_view kBlowButton = "RingThebell_Dark_BLOW.png";
constexpr std::string_view kClose = "FuseWirePopup_CloseButton.png";
constexpr Vec2 kTorch{512, 384};
constexpr Vec2 kCandles{377, 567};
constexpr Vec2 kTray{770, 330};
constexpr Vec2 kAtTheWick{630, 540};
constexpr Vec2 kBrokenWires{510, 690};
// The same index on both sides is the same wire; other pairs do not join.
constexpr Vec2 kLeftEnds[] = {{313, 377}, {314, 423}, {306, 502}};
constexpr Vec2 kRightEnds[] = {{721, 487}, {707, 417}, {746, 372}};

void findCandles(Playthrough& play) {
  play.skipIntroduction(0.5);
  play.snap("torch");
  // The light has to rest on the candles before the tap on them is answered.
  play.drag(kTorch, kCandles - Vec2(20, 0));
  play.wait(0.6);
  play.snap("found");
  play.tap(kCandles);
  play.wait(4.2);
  play.snap("matches");
  play.tapOn("CandleBurning_Machis_Box1.png", 0.95);
  play.snap("opened");
}

void strikeMatch(Playthrough& play) {
  play.drag(kTray, {990, 235});
  play.wait(1.3);
  play.snap("strip");
  // A stroke of 90 along the strip lights the match; one of 50 does not.
  play.drag({950, 257}, {860, 257});
  play.wait(1.3);
  play.snap("struck");
}

void reachTheWires(Playthrough& play) {
  findCandles(play);
  strikeMatch(play);
  play.down(play.centreOf(kMatch));
  // Five moves within one touch are the fewest that light the wick.
  play.rub(kAtTheWick, 5);
  play.up(kAtTheWick);
  play.wait(2.5);
  play.snap("candlelight");
  play.tapOn("RTB_Inside_FuseBox.png", 1.7);
  play.snap("fuse-box");
  play.tapOn("FuseRepair_FuseBox_HandleUp.png");
  play.tap({680, 460});
  play.wait(1.5);
  play.snap("open");
  play.tap(kBrokenWires);
  play.wait(0.3);
  play.snap("wires");
}

void joinWires(Playthrough& play) {
  play.down(kLeftEnds[0]);
  // Stops between the ends so that the trail can be seen, then carries on to the far end in the
  // same touch.
  play.slide(kLeftEnds[0], {600, 470}, 20);
  play.snap("trail");
  play.move(kRightEnds[0]);
  play.up(kRightEnds[0]);
  // This wire is drawn from right to left, since either end may be taken first.
  play.drag(kRightEnds[2], kLeftEnds[2]);
  play.drag(kLeftEnds[1], kRightEnds[1]);
}

void restorePower(Playthrough& play) {
  // Comes only after all three wires are joined, so joinWires() has to run before this.
  play.expectTrace("sound Okay, let me light up your home.mp3", 5);
  play.wait(0.5);
  play.snap("mended");
  play.tap({180, 430});
  play.wait(1.5);
  play.snap("shut");
  play.tapOn("FuseRepair_FuseBox_HandleDown.png");
  play.waitFor(kBlowButton, 3.6);
  play.snap("blow");
}

const Walkthrough kBlackout(14, [](Playthrough& play) {
  reachTheWires(play);
  joinWires(play);
  play.wait(2);
  play.snap("joined");
  restorePower(play);
  play.tapOn(kBlowButton, 0.8);
  play.snap("smoke");
  play.expectCompletion(1);
});

TEST(Blackout, IsPlayedToItsEnd) {
  Playthrough play({.scene = "CandleFindView"});
  kBlackout(play);
  EXPECT_EQ(play.traced("sound Blow.mp3"), 1);
}

TEST(Blackout, TheTorchShakesWrongPlacesAndMustLightTheCandlesBeforeTheyAreTaken) {
  Playthrough play({.scene = "CandleFindView"});
  play.skipIntroduction();
  play.drag(kCandles, kCandles + Vec2(5, 0));
  // The torch has not been brought here, so the tap must go unanswered.
  play.tap(kCandles);
  EXPECT_EQ(play.traced("Here are the candles"), 0);

  constexpr Vec2 kOverTheToy{772, 113};
  play.down(kTorch);
  // The complaint is paced: 300 moves over a wrong place bring one, and the second comes within
  // the next 40.
  play.rub(kOverTheToy, 300);
  EXPECT_EQ(play.traced("wrong put.mp3"), 1);
  EXPECT_FALSE(play.shows("Setting_Menu.png"));
  play.rub(kOverTheToy, 40);
  EXPECT_EQ(play.traced("wrong put.mp3"), 2);
  play.move({1100, 300});
  play.up({1100, 300});
  // The darkness follows the finger only so far: at x = 1100 it stops at 890, while y stays at the
  // finger's 300.
  EXPECT_EQ(play.centreOf("CandleFind_BlackTransparent.png"), Vec2(890, 300));
  EXPECT_TRUE(play.shows("Setting_Menu.png"));
}

TEST(Blackout, AMatchLetGoFallsBackAndTheWickNeedsFiveMovesOfOneTouch) {
  Playthrough play({.scene = "CandleFindView"});
  findCandles(play);
  play.drag(kTray, {600, 300});
  EXPECT_FALSE(play.shows(kMatch));
  play.drag(kTray, {990, 235});
  // Too short a stroke: the match is heard on the box but falls back to where it lay.
  play.drag({950, 257}, {900, 257});
  EXPECT_EQ(play.centreOf(kMatch), Vec2(950, 257));
  EXPECT_EQ(play.traced("stick hit match box.mp3"), 1);
  play.drag({950, 257}, {860, 257});

  // Moves do not add up across touches: 4 and 4 leave the wick unlit, and 5 in one touch light it.
  for (const int moves : {4, 4, 5}) {
    EXPECT_EQ(play.traced("candle ignite.mp3"), 0);
    play.down(play.centreOf(kMatch));
    play.rub(kAtTheWick, moves);
    play.up(kAtTheWick);
  }
  EXPECT_EQ(play.traced("candle ignite.mp3"), 1);
}

/// Keeps a finger under the tip of the hint's hand for one whole showing.
void followHint(Playthrough& play) {
  constexpr std::string_view kHand = "IndicationHand.png";
  constexpr Vec2 kToFingertip{-44, 36};
  play.waitFor(kHand);
  // The hand may be halfway through when first seen, so this waits for it to go and come back, to
  // catch a showing from its start.
  play.waitUntil([&] { return !play.shows(kHand); }, "the hint to start again");
  play.waitFor(kHand);
  std::vector<Vec2> way;
  // Notes the fingertip once a frame until the hand is gone; the touch is played afterwards. The
  // hand is on show when the loop begins, so the way has at least one point.
  for (; play.shows(kHand); play.wait(1 / 60.0)) way.push_back(play.centreOf(kHand) + kToFingertip);
  play.down(way.front());
  for (const Vec2 point : way) play.move(point);
  play.up(way.back());
}

TEST(Blackout, DoingJustWhatTheHandShowsLightsTheCandle) {
  Playthrough play({.scene = "CandleFindView"});
  findCandles(play);
  // Three hints in turn: taking a match, striking it, holding it to the wick.
  followHint(play);
  ASSERT_TRUE(play.shows(kMatch));
  followHint(play);
  ASSERT_EQ(play.traced("match stick ingnite.mp3"), 1);
  followHint(play);
  EXPECT_EQ(play.traced("candle ignite.mp3"), 1);
}

TEST(Blackout, OnlyAWiresOwnEndJoinsItAndClosingEarlyBreaksItAgain) {
  Playthrough play({.scene = "CandleFindView"});
  reachTheWires(play);
  play.drag(kLeftEnds[0], kRightEnds[2]);
  EXPECT_EQ(play.traced("common wire joint.mp3"), 0);

  // A second finger takes no end, and a touch that begins while an end is held, its lift unheard,
  // takes the new end in place of the old: one crackle at a time.
  play.down(kLeftEnds[1]);
  play.down(kLeftEnds[0], 1);
  EXPECT_THAT(audio().loopingEffects(), SizeIs(1));
  play.up(kLeftEnds[0], 1);
  play.down(kLeftEnds[2]);
  EXPECT_THAT(audio().loopingEffects(), SizeIs(1));
  // The wrong end is passed first and must not join; the right one joins as the finger reaches it,
  // before the lift.
  play.move(kRightEnds[1]);
  EXPECT_FALSE(play.shows("FuseWirePopup_FullWire2.png"));
  play.move(kRightEnds[2]);
  EXPECT_TRUE(play.shows("FuseWirePopup_FullWire3.png"));
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  play.up(kRightEnds[2]);

  play.tapOn(kClose, 1);
  EXPECT_FALSE(play.shows(kClose));
  // The third wire was joined before the popup closed, and its loose end is back on reopening.
  play.tap(kBrokenWires);
  EXPECT_TRUE(play.shows("FuseWirePopup_LeftWire3.png"));
}

TEST(Blackout, ClosingCannotUndoTheRepairAndABlowIntoTheMicrophonePutsTheCandleOut) {
  Playthrough play({.scene = "CandleFindView"});
  reachTheWires(play);
  joinWires(play);
  play.wait(4.05);
  // With all three wires joined, closing no longer breaks them, and the repair goes on to its
  // spoken line.
  play.tapOn(kClose);
  restorePower(play);

  play.wait(1);
  EXPECT_EQ(play.traced("sound Blow.mp3"), 0);
  // Read while the button is on show, since the blow takes it away.
  const Vec2 button = play.centreOf(kBlowButton);
  // This reading counts as a blow and is noticed within a tenth of a second.
  demoClass::setBlowDetector([] { return 3; });
  play.wait(0.1);
  EXPECT_FALSE(play.shows(kBlowButton));
  // A tap where the button was must not blow a second time.
  play.tap(button);
  play.expectCompletion(1);
  EXPECT_EQ(play.traced("sound Blow.mp3"), 1);
}

}  // namespace
}  // namespace kh
