/*
 * Plays the visit from the porch and the bell through the chain lock to the hug and the blackout.
 * The helpers form a chain, in which reachTheLock, leadClipAlongSlot and openTheDoor leave the
 * scene where the next step starts, and a test goes along it as far as it needs. The clip is moved
 * by a physics world, so its tests judge where it comes to rest rather than where the finger went.
 * One test drives that world directly, with pulls far rougher than a finger's.
 */
#include "chapters/dinner/door_bell/lock/lock_world.h"
#include "engine/base/random.h"
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr std::string_view kClip = "RTB_LockPuzzle_ChainMove_Clip.png";
constexpr std::string_view kHand = "IndicationHand.png";
constexpr std::string_view kNext = "CommonStory_Next.png";
constexpr Vec2 kChain{371, 366};
constexpr Vec2 kDoor{524, 420};
constexpr Vec2 kGoal{900, 177};
// The corners of the slot from the clip's resting place to the goal. Each leg is level or upright,
// so a finger that goes from corner to corner does not cut across a rail.
constexpr Vec2 kSlot[] = {{244, 663}, {244, 630}, {344, 630}, {344, 510}, {470, 510}, {470, 640}, {620, 640},
                          {620, 400}, {480, 400}, {480, 290}, {760, 290}, {760, 440}, {900, 440}, kGoal};

void reachTheLock(Playthrough& play) {
  play.skipIntroduction(1.4);
  play.snap("porch");
  play.waitFor("RTb_Outside_Zoom_Bell1.png");
  play.wait(3.7);
  play.snap("bell");
  play.tapOn("RTb_Outside_Zoom_Bell1.png", 3);
  play.snap("window");
  play.waitFor("RTB_Inside_DoorClose.png");
  play.wait(2.1);
  play.snap("hall");
  play.tap(kChain);
  play.wait(1);
  play.snap("lock");
}

// The finger stays down for all 13 legs and lifts at the goal; the clip's picture going away is
// the sign that the lock is open.
void leadClipAlongSlot(Playthrough& play) {
  play.down(kSlot[0]);
  for (std::size_t turn = 1; turn < std::size(kSlot); ++turn) {
    play.slide(kSlot[turn - 1], kSlot[turn], 20);
    // Gives the clip time to reach the corner before the finger turns. Pulled on too early it
    // would press against a rail, where it can stick.
    play.wait(0.1);
    if (turn == 10) play.snap("slot");
  }
  play.up(kGoal);
  play.waitUntil([&] { return !play.shows(kClip); }, "the lock to open", 2);
}

void openTheDoor(Playthrough& play) {
  reachTheLock(play);
  leadClipAlongSlot(play);
  play.wait(0.7);
  play.snap("unchained");
  play.tap(kDoor);
  play.snap("knock");
  play.wait(0.5);
  play.snap("opening");
  play.wait(1.3);
  play.snap("greeting");
}

// Expects each voice right after its tap, then leaves it three seconds before the next tap.
void hearLines(Playthrough& play, std::initializer_list<std::string_view> voices) {
  for (const std::string_view voice : voices) {
    play.tapOn(kNext);
    play.expectTrace(voice, 0.1);
    play.wait(3);
  }
  play.snap("dialogue");
}

const Walkthrough kDoorBell(13, [](Playthrough& play) {
  openTheDoor(play);
  hearLines(play, {"Hey Maria!.mp3", "I am glad you came.mp3", "Maria. Happy Valentines Day.mp3"});
  play.waitFor(kHand, 1);
  play.tap({540, 440});
  play.wait(2);
  play.snap("hug");
  play.expectTrace("sound Oh my god!! What was that__.mp3");
  play.wait(2);
  play.snap("dark");
  hearLines(play, {"lights are gone.mp3", "stay with me.mp3", "I will fix it out.mp3", "search candles.mp3"});
  play.expectCompletion(2.4);
});

TEST(DoorBell, IsPlayedToItsEndAndLeadsToTheBlackout) {
  Playthrough play({.scene = "RingTheBell_View"});
  kDoorBell(play);
  EXPECT_EQ(play.traced("music 14_2.hug music.mp3"), 1);
  // The next scene is traced after the completion has been left, so this has to come before the
  // check.
  play.leaveCompletion();
  EXPECT_EQ(play.traced("Kindleheart : CandleFindView"), 1);
}

TEST(DoorBell, TheBellRingsOnceAndTheChainedDoorStaysShut) {
  Playthrough play({.scene = "RingTheBell_View"});
  play.skipIntroduction();
  play.tapOn("RTb_Outside_Zoom_Bell1.png");
  play.tap({763, 525});
  EXPECT_EQ(play.traced("sound door bell.mp3"), 1);

  play.waitFor("RTB_Inside_DoorClose.png");
  play.tap(kChain);
  EXPECT_FALSE(play.shows(kClip)) << "touch is locked for two seconds";
  // Outlasts the two seconds in which touch is locked, so it is the chain and not that lock that
  // keeps the door shut.
  play.wait(2.1);
  play.tap(kDoor);
  play.wait(1);
  EXPECT_EQ(play.traced("door open.mp3"), 0);
}

TEST(DoorBell, AClipPulledStraightAtTheGoalSticksAndStaysWhereItIsLetGo) {
  Playthrough play({.scene = "RingTheBell_View"});
  reachTheLock(play);
  // Starts away from the clip, so nothing is grabbed: the clip stays and the hint's hand keeps
  // showing.
  play.drag({600, 400}, kGoal);
  EXPECT_EQ(play.centreOf(kClip), kSlot[0]);
  EXPECT_TRUE(play.shows(kHand));

  // Pulls once in a single jump and once in 60 small moves, as both could find a way past the
  // rails.
  for (const int moves : {1, 60}) {
    // Read again in each round, since the first pull has already moved the clip.
    const Vec2 clip = play.centreOf(kClip);
    play.down(clip);
    play.slide(clip, kGoal, moves);
    play.wait(3);
    play.up(kGoal);
  }
  const Vec2 stuck = play.centreOf(kClip);
  // The clip did follow the finger for a while, but came to rest far from the goal.
  EXPECT_GT(distance(stuck, kSlot[0]), 100);
  EXPECT_GT(distance(stuck, kGoal), 300);
  play.wait(3);
  EXPECT_EQ(play.centreOf(kClip), stuck);
  EXPECT_FALSE(play.shows(kHand));
  EXPECT_EQ(play.traced("chain lock tap.mp3"), 1);
  EXPECT_EQ(play.traced("fantastic.mp3"), 0);
}

// Outside its slot the clip could never reach the goal.
TEST(DoorBell, NoJerkPullsTheClipThroughTheRails) {
  Playthrough play({.scene = "RingTheBell_View"});
  constexpr Rect kSlots{220, 130, 730, 560};
  LockWorld lock({580, 410}, kSlot[0]);
  lock.grab(kSlot[0]);
  for (int jerk = 0; jerk < 5000; ++jerk) {
    lock.pullTo(Vec2(randomBelow(1280) - 128, randomBelow(768)));
    // Every tenth jerk is simulated in steps of 0.2 seconds, twelve times a usual frame, because a
    // body goes farthest in a long step and could leap over a rail.
    const float seconds = jerk % 10 == 0 ? 0.2f : 1 / 60.f;
    // The count may be 0, and then the next pull comes with no step in between.
    for (int frames = randomBelow(20); frames > 0; --frames) lock.step(seconds);
    ASSERT_TRUE(kSlots.contains(lock.clipPosition())) << jerk;
  }
}

TEST(DoorBell, HammeringNextSkipsNeitherTheHugNorTheLastLine) {
  Playthrough play({.scene = "RingTheBell_View"});
  openTheDoor(play);
  const Vec2 next = play.centreOf(kNext);
  // The disc, without the clear margin of its picture.
  const Vec2 toRim(0.41f * play.find(kNext)->box.width, 0);
  // 23 points from the centre is already in the clear margin, so no line is heard; the next tap,
  // at the rim of the disc, counts.
  play.tap(next + Vec2(23, 0));
  EXPECT_EQ(play.traced("Hey Maria!"), 0);
  play.tap(next + toRim);
  EXPECT_EQ(play.traced("Hey Maria!"), 1);

  for (int i = 0; i < 20; ++i) play.tap(next);
  play.waitFor(kHand, 4);
  // Twenty quick taps get as far as the hint's hand and no farther: the story waits for the tap
  // that starts the hug.
  EXPECT_EQ(play.traced("short circuit"), 0);

  play.tap({540, 440});
  play.waitFor(kNext);
  for (int i = 0; i < 20; ++i) play.tap(next);
  EXPECT_EQ(play.traced("search candles.mp3"), 1);
  play.wait(4);
  // The last line is not cut short by the taps: four seconds later the completion has still not
  // come.
  EXPECT_FALSE(play.shows("WellDone_Popup.png"));
  play.expectCompletion(1.3);
}

}  // namespace
}  // namespace kh
