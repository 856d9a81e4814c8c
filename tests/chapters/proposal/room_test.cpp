/*
 * Plays the decorated room: Next brings on the balloons, popping the last one reveals the gift,
 * and two taps on the gift lead on to the close-up. playProposalRoom waits for each stage before
 * touching it, while the last test taps too early and checks that nothing happens.
 */
#include "chapters/proposal/proposal_steps.h"

namespace kh {
namespace {

// Where the hints point.
constexpr Vec2 kOnABalloon{526, 252};
constexpr Vec2 kOnTheGift{770, 273};

// From back to front.
std::vector<Vec2> balloons(const Playthrough& play) {
  std::vector<Vec2> centres;
  for (const Shown& each : play.shown()) {
    if (each.name.starts_with("Ph3_BallonUse_")) centres.push_back(each.box.centre());
  }
  return centres;
}

// Taps the last balloon in drawing order, since nothing in front can take its touch. The number of
// taps is fixed at the start: from 47 down to 30 it makes 17.
void popDownTo(Playthrough& play, std::size_t left) {
  for (std::size_t count = balloons(play).size(); count > left; --count) play.tap(balloons(play).back());
}

}  // namespace

void playProposalRoom(Playthrough& play) {
  play.skipIntroduction();
  play.expectTrace("sound Oh my god!! This room is heavenly decorated");
  play.wait(6.2);
  play.snap("room");
  play.tapOn("CommonStory_Next.png", 4.5);
  play.snap("balloons");
  play.tap(kOnABalloon);
  popDownTo(play, 30);
  play.snap("popping");
  popDownTo(play, 0);
  play.expectTrace("sound Oh wow!! There's a gift over here.mp3");
  play.wait(5);
  play.snap("gift");
  play.tap(kOnTheGift);
  play.expectTrace("sound Tap on the gift.mp3");
  play.wait(0.5);
  play.snap("seated");
  play.tap(kOnTheGift);
}

namespace {

TEST(ProposalRoom, IsPlayedFromIntroductionToTheSecondTapOnTheGift) {
  Playthrough play({.scene = "Phase18_ProposeView"});
  playProposalRoom(play);
  EXPECT_EQ(play.traced("sound balloon blast.mp3"), 48);
  EXPECT_EQ(play.traced("sound common tap.mp3"), 2);
}

TEST(ProposalRoom, NextBalloonsAndGiftEachWaitTheirTurn) {
  Playthrough play({.scene = "Phase18_ProposeView"});
  play.skipIntroduction();
  play.expectTrace("music 18.propose music.mp3");
  play.wait(0.6);
  play.tapOn("CommonStory_Next.png", 1);
  play.tapOn("CommonStory_Next.png", 2.3);
  // This tap comes too early and leaves all 48 balloons; the same tap 0.3 s later bursts one.
  play.tap(kOnABalloon);
  EXPECT_EQ(play.traced("sound Oh my god!! This room"), 0);
  EXPECT_EQ(play.traced("sound Let's pop these balloons first.mp3"), 1);
  EXPECT_EQ(balloons(play).size(), 48u);

  play.wait(0.3);
  play.tap(kOnABalloon);
  EXPECT_TRUE(play.shows("Ph18_CrashBallon_1_1.png"));
  popDownTo(play, 1);
  // A single remaining balloon must hold the gift back however long the player waits.
  play.wait(6);
  EXPECT_FALSE(play.shows("Ph18_CrashBallon_1_3.png"));
  EXPECT_EQ(play.traced("sound Oh wow!!"), 0);

  popDownTo(play, 0);
  play.wait(4.8);
  // Still too early at 4.8 s, so no tap sound is heard.
  play.tap(kOnTheGift);
  EXPECT_EQ(play.traced("sound common tap.mp3"), 0);
  play.wait(0.3);
  play.tap(kOnTheGift);
  play.wait(2.5);
  // Two taps 2.5 s apart count as one here; playProposalRoom waits for the voice before its
  // second.
  play.tap(kOnTheGift);
  EXPECT_EQ(play.traced("sound common tap.mp3"), 1);
}

}  // namespace
}  // namespace kh
