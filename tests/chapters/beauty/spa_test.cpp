/*
 * Plays the spa chapter through simulated touches and checks its rules. Beautician turns a tool
 * and a point on the face into finger positions, and keeps the tool and finger between calls, so a
 * pick comes first, then the work, then a lift. The helper functions each play one page and turn
 * to the next, and the walkthrough strings them together. The Spa tests use the same hand to try
 * wrong orders, unfinished work and early paging, judging by ticks, pictures, sounds and pixel
 * colours.
 */
#include "engine/audio/audio.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A tool as the player knows it: the number of its pictures, and the way from the finger to its working end.
struct Tool {
  int picture;
  // Zero for a tool that works right under the finger, as the towel and the cucumber do.
  Vec2 reach = {};

  std::string thumb() const { return fmt::format("SpaTool{}_1.png", picture); }
  std::string inHand() const { return fmt::format("SpaToolUse{}.png", picture); }
};

constexpr Tool kCleanser{1, {45, 70}}, kShower{2, {-100, 75}}, kTowel{3}, kSpotCream{4, {45, 70}};
constexpr Tool kRemover{5, {-60, 72}}, kSwab{6, {-48, 118}}, kEyeWand{7, {-100, 0}}, kTweezers{8, {-60, 70}};
constexpr Tool kCucumber{9}, kSteamer{10, {0, 200}}, kWhitener{11, {45, 70}}, kSpray{12, {200, 100}};

constexpr Vec2 kPimples[] = {{422, 374}, {571, 382}, {390, 404}, {608, 415}, {576, 340}, {460, 283}};
constexpr Vec2 kNose{494, 420};
constexpr Rect kForehead{370, 540, 280, 100}, kLowerFace{370, 260, 280, 280}, kFace{370, 260, 280, 380};
constexpr Rect kUnderEyes{370, 425, 280, 30}, kBrows{370, 535, 240, 10};

class Beautician {
 public:
  // Returns once the first page's cleanser is on show and has had time to settle, so it suits a
  // chapter that has just been opened.
  explicit Beautician(Playthrough& play) : play_(play) {
    play.skipIntroduction();
    play.waitFor(kCleanser.thumb());
    play.wait(0.6);
  }

  // The pictures' names run against the paging: the one called Previous leads forward.
  void nextPage() { turnPage("CommonPrevious.png"); }
  void previousPage() { turnPage("CommonNext.png"); }

  /// Says whether the tool came to hand.
  bool pick(const Tool& tool, Vec2 offCentre = {}) {
    // The finger stays down even when the tool is refused, so a lift() has to follow either way.
    tool_ = tool;
    finger_ = play_.centreOf(tool.thumb()) + offCentre;
    play_.down(finger_);
    return play_.shows(tool.inHand());
  }
  void lift() {
    play_.up(finger_);
    // Leaves the tool time to travel back before the next touch.
    play_.wait(0.4);
  }

  /// Takes the working end there in one move, and works it to and fro.
  void workOn(Vec2 point, int moves = 2) {
    // The finger goes where the tool's end will meet the point: the cleanser, with reach {45, 70},
    // needs the finger at {449, 350} to work on the nose at {494, 420}.
    finger_ = point - tool_.reach;
    play_.move(finger_);
    play_.rub(finger_, moves, 3);
  }
  void sweep(const Rect& area) {
    // Strokes run left to right, 30 apart, from the top down. The forehead, from 540 to 640, gets
    // four, at 640, 610, 580 and 550. The finger ends at the right of the last stroke, where
    // lift() lets go.
    for (float y = area.top(); y >= area.y; y -= 30) {
      finger_ = Vec2(area.right(), y) - tool_.reach;
      play_.move(finger_ - Vec2(area.width, 0));
      play_.slide(finger_ - Vec2(area.width, 0), finger_, 14);
    }
  }
  void sweepWith(const Tool& tool, const Rect& area) {
    pick(tool);
    sweep(area);
    lift();
  }
  void holdOverFace(const Tool& tool, double seconds, std::string_view step = "held") {
    pick(tool);
    workOn(kNose, 20);
    play_.wait(0.9);
    play_.snap(step);
    // Takes off the time already spent: 0.9 for the wait and a sixtieth of a second for each of
    // the 20 moves. A hold of 2.4 leaves about 1.17 here, and a hold below about 1.24 would make
    // the wait negative.
    play_.wait(seconds - 0.9 - 20 / 60.);
    lift();
  }
  void laySlice(float side) {
    // The thumb holds two halves, taken 30 to either side of its centre. Side -1 lays the left one
    // at {340, 470}, side 1 the right one at {640, 470}.
    pick(kCucumber, {30 * side, 0});
    workOn({490 + 150 * side, 470});
    lift();
  }

  int ticks() const { return count("Tick.png"); }
  int count(std::string_view picture) const {
    return static_cast<int>(std::ranges::count(play_.shown(), picture, &Shown::name));
  }

 private:
  void turnPage(std::string_view arrow) { play_.tapOn(arrow, 0.45); }

  Playthrough& play_;
  Tool tool_{};
  Vec2 finger_;
};

void creamShowerAndTowel(Playthrough& play, Beautician& hand, const Tool& cream) {
  hand.pick(cream);
  hand.sweep(kForehead);
  play.snap("rubbing");
  hand.sweep(kLowerFace);
  hand.lift();
  play.snap("creamed");
  // Cream alone earns nothing. The shower then brings the ticks for both, and the towel the third.
  EXPECT_EQ(hand.ticks(), 0);
  hand.holdOverFace(kShower, 2.4, "shower");
  EXPECT_EQ(hand.ticks(), 2);
  hand.pick(kTowel);
  hand.sweep(kForehead);
  play.snap("towel");
  hand.sweep(kLowerFace);
  hand.lift();
  EXPECT_EQ(hand.ticks(), 3);
  hand.nextPage();
}

void pimplesAndDarkCircles(Playthrough& play, Beautician& hand) {
  for (const auto& [tool, moves] : {std::pair(kRemover, 2), std::pair(kSwab, 26)}) {
    hand.pick(tool);
    for (const Vec2& pimple : kPimples) {
      hand.workOn(pimple, moves);
      // Comparing addresses finds the second pimple only because the loop variable is a reference;
      // a copy would never match.
      if (&pimple == &kPimples[1]) play.snap("pimples");
    }
    hand.lift();
  }
  hand.pick(kEyeWand);
  hand.workOn({600, 435}, 10);
  play.snap("dark-circles");
  hand.sweep(kUnderEyes);
  hand.lift();
  EXPECT_EQ(hand.ticks(), 3);
  hand.nextPage();
}

void browsCucumberAndSteam(Playthrough& play, Beautician& hand) {
  hand.pick(kTweezers);
  hand.workOn({451, 540}, 10);
  play.snap("tweezers");
  hand.sweep(kBrows);
  hand.lift();
  hand.laySlice(-1);
  hand.laySlice(1);
  play.snap("cucumber");
  // She rests under the slices and refuses other tools for this long, so the steamer has to wait.
  play.wait(4);
  hand.holdOverFace(kSteamer, 5.4, "steam");
  EXPECT_EQ(hand.ticks(), 3);
  hand.nextPage();
}

// Five pages in a fixed order. The helpers end by turning the page, so each step finds its own
// tools on show; the last page has no turn, as the completion follows it.
const Walkthrough kSpa(6, [](Playthrough& play) {
  Beautician hand(play);
  play.snap("start");
  creamShowerAndTowel(play, hand, kCleanser);
  creamShowerAndTowel(play, hand, kSpotCream);
  pimplesAndDarkCircles(play, hand);
  browsCucumberAndSteam(play, hand);
  hand.sweepWith(kWhitener, kFace);
  play.snap("whitened");
  play.wait(2);
  EXPECT_TRUE(play.shows("Setting_Menu.png"));
  hand.holdOverFace(kSpray, 5.4, "spray");
  play.snap("done");
  play.expectCompletion();
});

class Spa : public testing::Test {
 protected:
  void goToPage(int page) {
    // Pages count from 1 and the fixture starts on the first, so page 3 takes two turns.
    for (int turn = 1; turn < page; ++turn) hand.nextPage();
  }

  // The mean colour round a board point, which evens out the flecks in a cream.
  Color colourAt(Vec2 point) const {
    const Image image = play.picture();
    // Board points are scaled to the picture's pixels, and y is turned over because image rows
    // count from the top.
    const float zoom = static_cast<float>(image.width) / Player::kBoard.width;
    const int x = static_cast<int>((point.x - Player::kBoard.x) * zoom);
    const int y = image.height - static_cast<int>(point.y * zoom);
    int r = 0, g = 0, b = 0;
    for (int cell = 0; cell < 25; ++cell) {
      // Walks a 5 by 5 block centred on the pixel: cell 7 is column 0, row -1 from the centre.
      const Color pixel = image.at(x + cell % 5 - 2, y + cell / 5 - 2);
      r += pixel.r;
      g += pixel.g;
      b += pixel.b;
    }
    return {static_cast<std::uint8_t>(r / 25), static_cast<std::uint8_t>(g / 25),
            static_cast<std::uint8_t>(b / 25)};
  }

  static int difference(Color a, Color b) {
    // Sums the three channels, so a shift of 2 in each gives 6, the most that a spared point may
    // stray.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  // Must stay declared before the hand, which is built from it and plays on it at once.
  Playthrough play{{.scene = "SpaView"}};
  Beautician hand{play};
};

TEST_F(Spa, RubbingUncoversTheCreamOnlyWhereTheFingerWent) {
  hand.nextPage();
  // The way from the panel passes over her forehead and no other part of her face.
  const std::vector<Vec2> rubbed{{440, 600}, {480, 600}},
      spared{{560, 600}, {494, 540}, {400, 360}, {600, 385}};
  const auto colours = [this](const std::vector<Vec2>& points) {
    std::vector<Color> found;
    for (const Vec2 point : points) found.push_back(colourAt(point));
    return found;
  };
  // The margin of 15 keeps bare skin out; the check before any cream goes on proves it for the
  // rubbed points.
  const auto isCream = [](Color colour) { return colour.g > colour.r + 15; };
  const std::vector<Color> bare = colours(spared);
  EXPECT_TRUE(std::ranges::none_of(colours(rubbed), isCream));

  hand.pick(kSpotCream);
  // First to the left of the face at forehead height, then across to 490: the stroke passes 440
  // and 480 and stops short of 560.
  hand.workOn({300, 600});
  hand.workOn({490, 600});
  hand.lift();
  EXPECT_TRUE(std::ranges::all_of(colours(rubbed), isCream));
  for (std::size_t n = 0; n < spared.size(); ++n) EXPECT_LE(difference(colourAt(spared[n]), bare[n]), 6) << n;

  hand.sweepWith(kSpotCream, kFace);
  play.wait(2);
  EXPECT_TRUE(std::ranges::all_of(colours(spared), isCream));
  hand.nextPage();
  EXPECT_TRUE(std::ranges::none_of(colours(rubbed), isCream)) << "paging takes the cream off";
}

TEST_F(Spa, AShowerCountsOneDragAndWithoutCreamOnlyUnlocksTheTowel) {
  for (int drag = 0; drag < 2; ++drag) {
    // Two drags of 2 seconds do not add up to a shower, so the towel stays refused after each.
    hand.holdOverFace(kShower, 2);
    EXPECT_FALSE(hand.pick(kTowel));
    hand.lift();
  }
  hand.pick(kShower);
  // The middle stretch is off her face. At the third check about 2.6 seconds have gone by, more
  // than the 2.4 that finish a shower over the face, yet the water still runs: time away does not
  // count.
  for (const Vec2 point : {kNose, Vec2(200, 420), kNose}) {
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Shower.mp3"));
    hand.workOn(point);
    play.wait(1.3);
  }
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  hand.lift();

  EXPECT_TRUE(hand.pick(kTowel));
  hand.sweep(kFace);
  hand.lift();
  EXPECT_EQ(hand.ticks(), 0);
  EXPECT_FALSE(hand.pick(kTowel));
}

TEST_F(Spa, PimplesCanBePoppedAndCleanedOneByOne) {
  goToPage(3);
  // The swab is refused at the start of each round, since the pimples cleaned so far do not unlock
  // it for the next one. No tick comes before the sixth is done.
  for (const Vec2 pimple : kPimples) {
    EXPECT_EQ(hand.ticks(), 0);
    EXPECT_FALSE(hand.pick(kSwab));
    hand.lift();
    for (const Tool& tool : {kRemover, kSwab}) {
      ASSERT_TRUE(hand.pick(tool));
      hand.workOn(pimple, 26);
      hand.lift();
    }
  }
  EXPECT_EQ(hand.ticks(), 2);
  EXPECT_EQ(hand.count("SpaPimple1.png") + hand.count("SpaPimple2.png"), 0);
}

TEST_F(Spa, DarkCirclesOutlastAnUnfinishedRemover) {
  goToPage(3);
  // Picked up and put down without a sweep, so the circles must still be there on the next page.
  hand.pick(kEyeWand);
  hand.lift();
  hand.nextPage();
  EXPECT_TRUE(play.shows("SpaDirtyMask1.png"));
  hand.previousPage();
  hand.sweepWith(kEyeWand, kUnderEyes);
  hand.nextPage();
  EXPECT_FALSE(play.shows("SpaDirtyMask1.png"));
}

TEST_F(Spa, BothSlicesMustGoOnWithNoOtherToolBetween) {
  goToPage(4);
  hand.laySlice(-1);
  hand.laySlice(-1);
  EXPECT_EQ(hand.count(kCucumber.inHand()), 1) << "the left half is gone";
  // Taking up another tool clears a lone slice, so both have to be laid again below.
  hand.pick(kTweezers);
  hand.lift();
  EXPECT_EQ(hand.count(kCucumber.inHand()), 0);

  hand.laySlice(-1);
  hand.laySlice(1);
  EXPECT_EQ(hand.ticks(), 1);
  EXPECT_FALSE(hand.pick(kTweezers)) << "she is resting";
  hand.lift();
  play.wait(4);
  EXPECT_FALSE(hand.pick(kCucumber, {30, 0}));
  hand.lift();
  EXPECT_TRUE(hand.pick(kTweezers));
}

TEST_F(Spa, AToolStillOnItsWayBackSurvivesPaging) {
  hand.pick(kShower);
  // Lets go directly, as lift() would wait until the tool was back. The arrows are tapped without
  // a pause for the same reason.
  play.up(kNose);
  for (const char* arrow : {"CommonPrevious.png", "CommonNext.png"}) play.tapOn(arrow);
  play.wait(0.5);
  EXPECT_TRUE(hand.pick(kShower));
}

// The twelve tools make fourteen because the shower and the towel are used on two pages.
TEST(SpaChapter, PlaysThroughAllFourteenToolsAndLeadsToTheMakeup) {
  Playthrough play({.scene = "SpaView"});
  kSpa(play);
  play.leaveCompletion();
  EXPECT_EQ(game.whichLevel, 7);
}

}  // namespace
}  // namespace kh
