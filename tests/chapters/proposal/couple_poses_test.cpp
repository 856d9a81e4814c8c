/*
 * Plays the scene in which the player picks poses for the couple from a paged panel of nine
 * thumbnails, then ends the chapter with Done. playCouplePoses visits the poses in order; the
 * tests check which taps the panel drops, when Done starts to pulse and what an early Done does.
 */
#include "chapters/proposal/couple_on_stage.h"
#include "chapters/proposal/proposal_steps.h"
#include "runtime/counters.h"

namespace kh {
namespace {

constexpr std::string_view kLowerArrow = "CommonPrevious.png";
constexpr std::string_view kUpperArrow = "CommonNext.png";

std::string thumbnail(int number) { return fmt::format("Ph18_Part3_Thumb_{}.png", number); }

// The 3.1 s outlast the wipe that follows a pick, during which further picks are dropped.
void pick(Playthrough& play, int number) { play.tapOn(thumbnail(number), 3.1); }

void turnPage(Playthrough& play, std::string_view arrow) { play.tapOn(arrow, 0.6); }

// Compares two widths taken 0.1 s apart, so a call also moves the scene on by that time.
bool donePulses(Playthrough& play) {
  const float width = play.find("Setting_Done.png").value().box.width;
  play.wait(0.1);
  return play.find("Setting_Done.png").value().box.width != width;
}

}  // namespace

void playCouplePoses(Playthrough& play) {
  play.expectTrace("sound Tap on the different pose to make it romantic.mp3");
  play.settle();
  play.snap("pose 1");
  for (int number = 2; number <= 9; ++number) {
    // Three thumbnails share a page, so the page turns before 4 and 7.
    if (number % 3 == 1) turnPage(play, kLowerArrow);
    pick(play, number);
    play.snap(fmt::format("pose {}", number));
  }
  play.tapOn("Setting_Done.png");
  play.expectCompletion();
}

namespace {

TEST(CouplePoses, ArePlayedToCompletion) {
  Playthrough play({.scene = "Phase18_ProposeView2"});
  playCouplePoses(play);
  EXPECT_EQ(animationOnStage(), "Pose");
}

TEST(CouplePoses, ThePanelIgnoresTheCurrentChoiceDimArrowsAndTapsDuringTheWipe) {
  Playthrough play({.scene = "Phase18_ProposeView2"});
  play.wait(1);
  turnPage(play, kUpperArrow);
  pick(play, 1);
  play.tapOn(thumbnail(2));
  EXPECT_EQ(animationOnStage(), "Pose15");
  // The wipe still runs after 2.8 s, so the tap on 3 is lost and Pose_17 belongs to thumbnail 2.
  play.wait(2.8);
  pick(play, 3);
  EXPECT_EQ(animationOnStage(), "Pose_17");

  // Two turns reach the last page; the third meets a dimmed arrow and changes nothing.
  for (int turn = 0; turn < 3; ++turn) turnPage(play, kLowerArrow);
  EXPECT_TRUE(play.shows(thumbnail(9)));
  EXPECT_EQ(play.find(kLowerArrow).value().opacity, 150);
  for (int turn = 0; turn < 2; ++turn) turnPage(play, kUpperArrow);
  pick(play, 2);
  EXPECT_EQ(GetValueForKey(kPosesDoneKey), 1);
  pick(play, 1);
  EXPECT_EQ(animationOnStage(), "Pose15");
}

TEST(CouplePoses, DonePulsesFromTheEighthPick) {
  Playthrough play({.scene = "Phase18_ProposeView2"});
  play.wait(1);
  for (int picks = 1; picks <= 8; ++picks) {
    // Alternates 2, 1, 2, 1 from the initial pose 1, so no pick repeats the current choice and all
    // eight count.
    pick(play, 1 + picks % 2);
    EXPECT_EQ(donePulses(play), picks == 8) << picks;
  }
}

TEST(CouplePoses, DoneEndsTheChapterBeforeAnyPickAndSilencesTheComingVoice) {
  Playthrough play({.scene = "Phase18_ProposeView2"});
  play.tapOn("Setting_Done.png", 2.8);
  EXPECT_EQ(play.traced("WellDone_Popup"), 0);
  play.expectCompletion(1);
  EXPECT_EQ(play.traced("Tap on the different pose"), 0);
}

}  // namespace
}  // namespace kh
