/*
 * Plays the dialogue in which the boy hands his presents to the girl, once at a reader's pace and
 * once with taps that never pause. The figures are found by an animation that they have, and who
 * holds the presents is read from the opacity of their slots.
 */
#include "figures.h"
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr Vec2 kNext{921, 106};

// Both slots must be fully opaque, so presents that are half faded count as not held.
bool holdsPresents(const Skeleton& figure) {
  return figure.slotAlpha("Gift") == 1 && figure.slotAlpha("New_folder/1") == 1;
}

const Walkthrough kGift(15, [](Playthrough& play) {
  play.settle();
  play.snap("arrival");
  play.waitFor("CommonStory_Panel1.png");
  play.wait(1.45);
  play.snap("giving");
  play.wait(0.1);
  play.snap("taking");
  play.wait(5);
  for (int line = 1; line <= 9; ++line) {
    if (line <= 3) play.snap("line");
    play.tap(kNext);
    play.wait(1.1);
  }
  play.expectCompletion();
});

TEST(GiftDialogue, IsPlayedToCompletion) {
  Playthrough play({.scene = "Phase16_Story"});
  kGift(play);
  EXPECT_EQ(play.traced("sound I bet you'll surprise today.mp3"), 1);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), 1);
}

TEST(GiftDialogue, TappingNextWithoutPauseSkipsNeitherTheHandOverNorTheEnding) {
  Playthrough play({.scene = "Phase16_Story"});
  const Skeleton& boy = figureWith("Give_gift");
  const Skeleton& girl = figureWith("Awww");
  EXPECT_TRUE(holdsPresents(boy));
  EXPECT_FALSE(holdsPresents(girl));
  const auto tapUntil = [&](std::string_view trace) {
    // Taps anew at each check until the trace appears; the time returned lets the caller measure
    // the gap between two traces.
    play.waitUntil([&] { return play.tap(kNext), play.traced(trace) > 0; }, trace);
    return director().seconds();
  };

  tapUntil("sound Awww!!");
  EXPECT_EQ(play.traced("sound Here's the little gift"), 1);
  EXPECT_TRUE(holdsPresents(girl));
  EXPECT_FALSE(holdsPresents(boy));

  const double lastLine = tapUntil("sound I bet");
  // The taps go on during the last line, yet the completion comes five seconds after it.
  EXPECT_NEAR(tapUntil("WellDone_Popup") - lastLine, 5, 0.1);
}

TEST(GiftDialogue, NextDoesNotGrowFromLineToLine) {
  Playthrough play({.scene = "Phase16_Story"});
  play.waitFor("CommonStory_Next.png");
  const float width = play.find("CommonStory_Next.png")->box.width;
  for (int line = 1; line <= 6; ++line) {
    play.wait(6.7);
    // Compares with the width at first sight and not with the line before, so small growth that
    // adds up from line to line is caught.
    EXPECT_LT(play.find("CommonStory_Next.png")->box.width, 1.11f * width) << line;
    play.tap(kNext);
  }
}

}  // namespace
}  // namespace kh
