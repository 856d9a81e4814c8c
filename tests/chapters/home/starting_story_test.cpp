/*
 * Goes through the three opening stories up to the map and checks what is spoken, typed and put
 * together. The screen is read by typed, which joins all labels, and by combinedParts, which
 * counts the pieces gathered so far; sounds are read from the trace. Next is refused at the very
 * start of a story, so the tests wait before they press it.
 */
#include "frontend/front_play.h"

namespace kh {
namespace {

constexpr Vec2 kNext{946, 179};
constexpr Vec2 kSkip{-60, 698};

/// What stands on the text panel.
std::string typed(const Playthrough& play) {
  std::string text;
  for (const Shown& each : play.shown()) {
    if (each.isLabel) text += each.name;
  }
  return text;
}

long combinedParts(const Playthrough& play) {
  return std::ranges::count_if(play.shown(),
                               [](const Shown& each) { return each.name.ends_with("Part.png"); });
}

TEST(OpeningStory, IsToldToItsEndByNextAlone) {
  struct Line {
    const char* voice;
    const char* text;
  };
  const std::vector<std::vector<Line>> stories{
      {{"Story - 1(Narrator)_1",
        "Once upon a time in college, there was a girl named Maria and a boy named Albert."},
       {"Story - 1(Narrator)_2",
        "Both were best friends forever. And both were liking each other but was unable to share their "
        "feelings."}},
      {{"Story - 2(Narrator)",
        "On the day of 13th february, Maria's parents went out of town to attend a marriage function for 2 "
        "days."}},
      {{"I am alone", "I am alone in this house for two days. What will I do?"},
       {"Idea!!", "Idea!! Let me invite Albert. He'll give me a company and we'll have lots of fun."},
       {"And also tomorrow", "And also tomorrow is valentine day. May be I will tell him my feelings."}}};

  Playthrough play({.scene = "StartingStory"});
  for (long told = 0; const auto& story : stories) {
    for (const Line& line : story) {
      play.expectTrace(fmt::format("sound {}", line.voice), 3);
      // A label's name is its text so far, so waiting for the whole line means waiting until it is
      // typed out; the voice starts earlier and is checked first.
      play.waitFor(line.text, 9);
      play.snap("line");
    }
    play.tap(kNext);
    play.expectTrace("sound Tap the button for next story.mp3", 0.5);
    // Each story told adds one part, so the count runs 1, 2, 3.
    EXPECT_EQ(combinedParts(play), ++told);
    play.wait(2.1);
    play.snap("combined");
    play.tapOn("CommonStory_Next.png");
  }
  play.wait(0.45);
  play.tap(kNext);
  arriveAtMap(play);
  EXPECT_EQ(play.traced("LevelScreen"), 1);
  EXPECT_EQ(play.traced("showInterstitialAd"), 0);
}

TEST(OpeningStory, NextDropsAllThatTheStoryWasStillToSayOrType) {
  Playthrough play({.scene = "StartingStory"});
  play.wait(2.8);
  play.tap(kNext);
  EXPECT_THAT(typed(play), testing::StartsWith("Once upon")) << "a story cannot be left in its first 3 s";
  // Brings the time from 2.8 s to 3.1 s, just past the refusal.
  play.wait(0.3);
  play.tap(kNext);
  // Long enough for a line still scheduled to give itself away in the trace or on the panel.
  play.wait(15);
  EXPECT_EQ(combinedParts(play), 1);
  EXPECT_EQ(typed(play), "");
  EXPECT_EQ(play.traced("(Narrator)_2"), 0);
}

TEST(OpeningStory, SkipWorksWhileNextIsHidden) {
  Playthrough play({.scene = "StartingStory"});
  play.wait(3.1);
  play.tap(kNext);
  play.wait(1);
  play.tap(kNext);
  play.wait(0.6);
  EXPECT_EQ(combinedParts(play), 1);
  play.tap(kSkip);
  // The second tap must not start another departure: the map is entered once.
  play.tap(kSkip);
  arriveAtMap(play);
  EXPECT_EQ(play.traced("LevelScreen"), 1);
}

}  // namespace
}  // namespace kh
