/*
 * Plays the gift close-up by touches alone and checks what it traces and shows.
 * playProposalCloseUp runs unwrap, lightCandles and blowOut in that order, since each starts from
 * the state the one before it leaves, and then steps through the spoken lines with Next. The tests
 * reuse these helpers to bring the scene to a chosen point, then try touches that come early, out
 * of turn or cut short.
 */
#include "chapters/proposal/proposal_steps.h"
#include "runtime/bridge/demo_class.h"

namespace kh {
namespace {

const PlayOptions kCloseUp{.scene = "Phase18_ProposeZoomView"};

// By the numbers in their pictures' names.
constexpr int kPartsInTurn[] = {0, 3, 4, 10, 9, 1, 8, 2, 7};
// Part 1 comes next and does not answer at once: about 1.8 s after this flap it still ignores a
// tap, so unwrap waits 2.1 s here instead of 0.6.
constexpr int kBalloonFlap = 9;

constexpr Vec2 kMatchBox{809, 324};
constexpr Vec2 kTipToFinger{95, -99};
// The finger position that puts the match tip at (780, 300); with the offset added it is (875,
// 201).
constexpr Vec2 kStripStart = Vec2(780, 300) + kTipToFinger;
// Where the rings point.
constexpr Vec2 kWicks[] = {{465, 304}, {494, 270}, {538, 265}, {569, 301}};
constexpr Vec2 kBlowButton{361, 373};
constexpr std::string_view kNext = "CommonStory_Next.png";

std::string part(int number) { return fmt::format("Ph18_BoxPart_{}.png", number); }

auto flames(const Playthrough& play) {
  return std::ranges::count(play.shown(), "VwrUseItem13_2.png", &Shown::name);
}

void unwrap(Playthrough& play) {
  play.expectTrace("sound Open it, Maria. That's for you.mp3");
  play.wait(0.8);
  for (const int number : kPartsInTurn) {
    // In the order of kPartsInTurn this takes a picture before parts 0, 10, 1 and 2.
    if (number <= 1 || number == 2 || number == 10) play.snap("gift");
    play.tapOn(part(number));
    play.wait(number == kBalloonFlap ? 2.1 : 0.6);
  }
  play.snap("cake");
  play.wait(5.5);
  play.tap(kMatchBox);
}

// Leaves the finger down, because lifting it drops the match. The caller goes on to the wicks with
// holdTo and ends with up.
void strikeMatch(Playthrough& play) {
  play.down(kMatchBox);
  play.slide(kStripStart, kStripStart + Vec2(100, 0));
}

// The default of 19 moves is just enough to light a wick; 18 leave it dark.
void holdTo(Playthrough& play, Vec2 wick, int moves = 19) { play.rub(wick + kTipToFinger, moves, 2); }

void lightCandles(Playthrough& play) {
  play.snap("matches");
  strikeMatch(play);
  play.wait(0.5);
  play.snap("struck");
  for (const Vec2 wick : kWicks) {
    if (wick == kWicks[3]) play.snap("lighting");
    holdTo(play, wick);
  }
  play.up(kMatchBox);
  play.expectTrace("sound Blow the candles, now.mp3");
}

void blowOut(Playthrough& play) {
  play.waitFor("Ph18_Blow.png");
  play.snap("blow");
  play.tap(kBlowButton);
  play.wait(1.5);
  play.snap("smoke");
  play.expectTrace("sound Maria, I want to tell you something.mp3");
}

}  // namespace

void playProposalCloseUp(Playthrough& play) {
  unwrap(play);
  lightCandles(play);
  blowOut(play);
  for (const char* voice :
       {"What__", "From such a long time", "Really____", "Let me complete", "Albert, I was", "Seriously__",
        "Of course I love you", "I love you, too Maria"}) {
    play.wait(0.7);
    play.snap("confession");
    play.tapOn(kNext);
    play.expectTrace(fmt::format("sound {}", voice));
  }
  play.waitFor("I love you, too Maria.");
  play.snap("love");
}

namespace {

TEST(ProposalCloseUp, IsPlayedFromTheRibbonToTheLastLine) {
  Playthrough play(kCloseUp);
  playProposalCloseUp(play);
  play.tapOn(kNext);
  play.expectTrace("sendScreen Kindleheart : Phase18_ProposeView2", 1.2);
  EXPECT_EQ(play.traced("sound ribbon tap.mp3"), 1);
  // Nine parts less the ribbon, part 0, which has a sound of its own.
  EXPECT_EQ(play.traced("sound gift box open tap.mp3"), 8);
  EXPECT_EQ(play.traced("sound I love you, too Maria.mp3"), 1);
}

TEST(ProposalCloseUp, EachPartOfTheGiftWaitsItsTurn) {
  Playthrough play(kCloseUp);
  play.tapOn(part(0), 1.1);
  play.tapOn(part(0));
  // Part 3 is tapped too soon after the ribbon and part 2 out of turn, so neither makes the
  // opening sound.
  play.tapOn(part(3), 0.6);
  play.tapOn(part(2));
  EXPECT_EQ(play.traced("sound ribbon tap.mp3"), 1);
  EXPECT_EQ(play.traced("sound gift box open tap.mp3"), 0);

  for (const int flap : {3, 4, 10, 9}) {
    play.tapOn(part(flap), 0.6);
  }
  play.wait(1.2);
  play.tapOn(part(1));
  EXPECT_TRUE(play.shows(part(1)));
  play.wait(0.3);
  play.tapOn(part(1));
  EXPECT_TRUE(play.shows("Ph18_BoxOpenPart_1.png"));
  EXPECT_FALSE(play.shows(part(5)));
}

TEST(ProposalCloseUp, OnlyOneLongStrokeOnTheStripLightsTheMatch) {
  Playthrough play(kCloseUp);
  unwrap(play);
  play.down(kMatchBox);
  holdTo(play, kWicks[0], 30);
  // The finger gets 100 along the strip, as far as a good stroke does, but strays 40 sideways at
  // 70 on the way, so the match must stay unlit.
  for (const Vec2 step : {Vec2(0, 0), {70, 0}, {70, 40}, {80, 0}, {100, 0}, {10, 0}})
    play.move(kStripStart + step);
  EXPECT_EQ(flames(play), 0);
  EXPECT_EQ(play.traced("sound match stick ingnite.mp3"), 0);
  play.move(kStripStart + Vec2(9, 0));
  play.slide(kStripStart, kStripStart + Vec2(100, 0));
  EXPECT_EQ(play.traced("sound match stick ingnite.mp3"), 1);
}

TEST(ProposalCloseUp, ADroppedMatchKeepsTheLitWicksAndTheHeatOfTheOthers) {
  Playthrough play(kCloseUp);
  unwrap(play);
  strikeMatch(play);
  holdTo(play, kWicks[0]);
  // One move short of lighting; the heat gathered here has to outlast the dropped match.
  holdTo(play, kWicks[1], 18);
  play.up(kMatchBox);
  play.wait(1.1);
  EXPECT_EQ(flames(play), 1);

  play.down(kMatchBox);
  holdTo(play, kWicks[1]);
  EXPECT_EQ(flames(play), 1) << "a new match is unlit";
  play.slide(kStripStart, kStripStart + Vec2(100, 0));
  play.wait(0.5);
  EXPECT_EQ(play.centreOf("Common_Indication_Round.png"), kWicks[1]);
  // The 18 moves made with the first match and this one add up to the 19 a wick needs.
  holdTo(play, kWicks[1], 1);
  EXPECT_EQ(flames(play), 2);
}

TEST(ProposalCloseUp, TheMicrophoneBlowsTheCandlesOutOnceAndNotBeforeItIsAsked) {
  Playthrough play(kCloseUp);
  // This detector reports a blow whenever it is asked, so the candles survive lightCandles only if
  // the scene does not listen before its request.
  demoClass::setBlowDetector([] { return demoClass::kBlowHeard; });
  unwrap(play);
  lightCandles(play);
  play.tap(kBlowButton);
  EXPECT_EQ(flames(play), 4);
  play.expectTrace("sound Blow.mp3");
  play.tap(kBlowButton);
  play.wait(1.1);
  EXPECT_TRUE(play.shows("Ph18_FogAnimation_5.png"));
  EXPECT_EQ(flames(play), 0);
  EXPECT_EQ(play.traced("sound Blow.mp3"), 1);
}

}  // namespace
}  // namespace kh
