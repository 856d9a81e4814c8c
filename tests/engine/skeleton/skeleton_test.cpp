/*
 * Writes small skeleton, atlas and picture files into the stage's assets, loads them as skeleton
 * nodes and checks poses, slots, pixels and logged errors. One JSON text and one atlas serve
 * nearly every test, and the error tests alter a single piece of them. A test sets or queues
 * animations on numbered tracks, lets stage time pass, and then reads bone positions or pixels.
 * Expected numbers follow from the bones and keys in the shared text, so changing that text
 * changes the results of many tests.
 */
#include "engine/skeleton/skeleton.h"

#include "support/stage.h"

namespace kh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

// flag.png is red on the left and blue on the right: upright, the flag is red above blue.
constexpr std::string_view kAtlas = R"(
green.png
size: 10,10
filter: Linear,Linear
green
  rotate: false
  xy: 0, 0
  size: 10, 10
  orig: 10, 10
  offset: 0, 0

flag.png
size: 20,10
flag
  rotate: true
  xy: 0, 0
  size: 10, 20
  orig: 30, 40
  offset: 20, 0
)";

// At rest the hand is at (40, 50): 50 up to the arm, then 40 to the right. The body covers x -20
// to 20 and y 0 to 40. The banner's untrimmed 30 by 40 doubles to 60 by 80 round (-20, 40), so its
// left edge is at -50. The trimmed picture starts 20 * 2 = 40 further right and covers x -10 to 10
// and y 0 to 40, in front of the body.
constexpr std::string_view kJson = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50},
          {"name": "hand", "parent": "arm", "x": 40}],
"slots": [{"name": "body", "bone": "root", "attachment": "green"},
          {"name": "held", "bone": "root", "attachment": "banner", "color": "ffffffff"}],
"skins": {"default": {"body": {"green": {"y": 20, "width": 40, "height": 40}},
                      "held": {"banner": {"path": "flag", "x": -20, "y": 40, "scaleX": 2, "scaleY": 2}}}},
"animations": {
  "Walk": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}},
  "Turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 1, "angle": 350}]}}},
  "Reach": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 90}],
                              "scale": [{"time": 0, "x": 2, "curve": "stepped"}, {"time": 1, "x": 3}]}}},
  "Ease": {"bones": {"root": {"translate": [{"time": 0, "curve": [1, 0, 1, 1]}, {"time": 0.8, "x": 100}]}}},
  "Blink": {"slots": {"held": {"color": [{"time": 0, "color": "ffffff80"}, {"time": 0.105}]}}},
  "Stow": {"slots": {"held": {"attachment": [{"time": 0.5, "name": null}]}},
           "drawOrder": [{"time": 0, "offsets": [{"slot": "body", "offset": 1}]}]}
}})";

// Replaces the first occurrence only. The searched text must be present, as otherwise the standard
// library throws out_of_range and the test fails rather than passing on unchanged input.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  return std::string(text).replace(text.find(from), from.size(), to);
}

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2(x, y)) < 0.1f; }

class SkeletonTest : public Stage {
 protected:
  SkeletonTest() {
    writePicture("green.png", 10, 10, kGreen);
    Image flag(20, 10, kBlue);
    // Turns the left ten pixels of each row red. The atlas stores the flag on its side, so this
    // half becomes the upper one when drawn.
    for (int y = 0; y < 10; ++y) std::fill_n(&flag.at(0, y), 10, kRed);
    EXPECT_TRUE(flag.savePng(assets.path() / "flag.png"));
  }

  // Writes both files under one name and adds a new skeleton to the running scene. Tests that need
  // other contents pass other names.
  Skeleton& figure(const std::string& name = "figure", std::string_view json = kJson,
                   std::string_view atlas = kAtlas, float scale = 1) {
    assets.write(name + ".json", json);
    assets.write(name + ".atlas", atlas);
    return scene().add<Skeleton>(0, loadSkeletonData(name + ".json", name + ".atlas", scale));
  }
};

TEST_F(SkeletonTest, ListsAnimationsInFileOrderEachLastingToItsLastKey) {
  const Skeleton& girl = figure();
  EXPECT_THAT(girl.animationNames(), ElementsAre("Walk", "Turn", "Reach", "Ease", "Blink", "Stow"));
  EXPECT_FLOAT_EQ(girl.animationDuration("Reach"), 1);
  // The last key of any timeline counts: the draw order is keyed at 0 only, but the attachment at
  // 0.5.
  EXPECT_FLOAT_EQ(girl.animationDuration("Stow"), 0.5f);
  EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST_F(SkeletonTest, KeysPoseTheBones) {
  const struct {
    const char* animation;
    double seconds;
    Vec2 hand;
  } kCases[] = {
      {"Walk", 0.5, {70, 50}},   // Linear.
      {"Walk", 2, {100, 50}},    // Held at its end.
      {"Turn", 0.5, {40, 50}},   // Through 0 degrees, not 180.
      {"Reach", 0.9, {0, 130}},  // Stepped, counter-clockwise and inherited.
      {"Ease", 0.7, {90, 50}},   // This curve is halfway after 7/8 of the time.
  };
  for (const auto& [animation, seconds, hand] : kCases) {
    // A new skeleton for each case keeps the previous pose from blending into this one.
    Skeleton& girl = figure();
    girl.setAnimation(0, animation);
    wait(seconds);
    EXPECT_THAT(girl.bonePosition("hand"), IsAt(hand.x, hand.y)) << animation;
  }
}

TEST_F(SkeletonTest, QueuedAnimationWaitsForTheRoundAndGetsTheTimeLeftOver) {
  Skeleton& girl = figure();
  girl.setAnimation(0, "Turn", Loop::Yes);
  wait(2.5);
  // The loop is in its third round, which ends at 3 seconds. At 2.95 the old animation still
  // plays, and at 3.05 the queued one has taken over.
  girl.addAnimation(0, "Reach");
  wait(0.45);
  EXPECT_EQ(girl.currentAnimation(0), "Turn");
  EXPECT_TRUE(girl.hasQueuedAnimation(0));
  wait(0.1);
  EXPECT_EQ(girl.currentAnimation(0), "Reach");
  EXPECT_FALSE(girl.hasQueuedAnimation(0));

  girl.addAnimation(0, "Turn");
  // Setting an animation empties the queue. Had the queued turn survived, it would play before the
  // walk and the root would not have moved this far.
  girl.setAnimation(0, "Blink");
  girl.addAnimation(0, "Walk");
  wait(0.6);
  // Blink lasts 0.105 seconds, and the walk gets the rest of the 0.6 at 60 units a second.
  EXPECT_THAT(girl.bonePosition("root"), IsAt((0.6 - 0.105) * 60, 0));

  wait(5);
  EXPECT_EQ(girl.currentAnimation(0), "Walk");
  // The walk ended long ago and is only holding its last pose, so the queued one starts now from
  // zero and reaches 30 after half a second.
  girl.addAnimation(0, "Walk");
  wait(0.5);
  EXPECT_THAT(girl.bonePosition("root"), IsAt(30, 0)) << "time spent holding the end is not left over";
}

TEST_F(SkeletonTest, UnknownAnimationIsReportedAndChangesNothing) {
  Skeleton& girl = figure();
  girl.setAnimation(0, "Walk");
  girl.addAnimation(0, "Turn");
  // An unknown name must leave both the current animation and the queue alone, and is reported
  // through the trace.
  girl.setAnimation(0, "Fly");
  EXPECT_EQ(girl.currentAnimation(0), "Walk");
  EXPECT_TRUE(girl.hasQueuedAnimation(0));
  EXPECT_THAT(traced, testing::Contains("missing figure.json Fly"));
}

TEST_F(SkeletonTest, ChangeBlendsFromThePoseShownAlsoAcrossAClear) {
  Skeleton& girl = figure();
  girl.setAnimation(0, "Walk");
  wait(1);
  girl.clearTracks();
  EXPECT_EQ(girl.currentAnimation(0), "");
  girl.setAnimation(0, "Turn");
  // Clearing the tracks keeps the pose on screen, so the new animation starts blending from 60. It
  // does not key the root, which therefore returns to 0, about halfway after four steps and fully
  // within ten.
  EXPECT_THAT(girl.bonePosition("root"), IsAt(60, 0));
  step(4);
  EXPECT_NEAR(girl.bonePosition("root").x, 30, 15);
  step(6);
  EXPECT_THAT(girl.bonePosition("root"), IsAt(0, 0));
}

TEST_F(SkeletonTest, SecondTrackOverridesOnlyWhatItKeysAndDoesNotHoldUpTheFirst) {
  Skeleton& girl = figure();
  girl.setAnimation(0, "Walk");
  step(10);
  girl.setAnimation(1, "Reach");
  step(4);
  // The walk moves the root one unit a step, and the first track's 10 + 4 steps all count although
  // the second track started in between.
  EXPECT_THAT(girl.bonePosition("root"), IsAt(14, 0));
  girl.setAnimation(0, "Turn");
  wait(0.5);
  // Both tracks now rotate the arm and the higher one wins, so the hand is where Reach puts it.
  // The root, keyed by neither, is back at 0.
  EXPECT_THAT(girl.bonePosition("hand"), IsAt(0, 130));
}

TEST_F(SkeletonTest, SlotAlphaLastsThroughAnimationsThatDoNotKeyIt) {
  Skeleton& girl = figure();
  girl.setSlotAlpha("held", 0);
  // A slot name that does not exist is ignored.
  girl.setSlotAlpha("no such slot", 0);
  girl.setAnimation(0, "Blink");
  girl.addAnimation(0, "Walk");
  // The key's alpha of hexadecimal 80 is 128 / 255, about 0.5, and overrides the alpha set by hand
  // only while this animation plays.
  EXPECT_NEAR(girl.slotAlpha("held"), 0.5, 0.01);
  wait(0.5);
  EXPECT_EQ(girl.slotAlpha("held"), 0);
  girl.resetSlots();
  EXPECT_EQ(girl.slotAlpha("held"), 1);
}

TEST_F(SkeletonTest, BoundingBoxFollowsThePoseAndTheScaleOfTheData) {
  Skeleton& girl = figure("half", kJson, kAtlas, 0.5f);
  girl.setPosition({100, 10});
  // The body's 40 by 40 is halved to 20 by 20, centred on x = 100 with its foot at 10. The banner
  // lies inside it.
  EXPECT_EQ(girl.boundingBox(), Rect(90, 10, 20, 20));
  girl.setAnimation(0, "Walk");
  girl.setSlotAlpha("body", 0);
  wait(2);
  // A slot with alpha 0 does not count towards the box. Only the banner is left, 10 wide, moved by
  // 60 * 0.5: 100 + 30 - 5 = 125.
  EXPECT_EQ(girl.boundingBox(), Rect(125, 10, 10, 20));
}

TEST_F(SkeletonTest, DrawsTurnedAndTrimmedRegionsInKeyedOrderWithTheNodesTint) {
  Skeleton& girl = figure();
  girl.setPosition({100, 100});
  EXPECT_EQ(pixelAt({100, 130}), kRed);
  EXPECT_EQ(pixelAt({100, 110}), kBlue);
  EXPECT_EQ(pixelAt({85, 110}), kGreen);

  girl.setAnimation(0, "Stow");
  girl.setColor({255, 128, 255});
  // The first key puts the body in front of the banner, and the tint halves its green from 255 to
  // 128. With the body hidden, the red behind it shows, unchanged because the tint keeps red full.
  EXPECT_EQ(pixelAt({100, 130}), (Color{0, 128, 0}));
  girl.setSlotAlpha("body", 0);
  EXPECT_EQ(pixelAt({100, 130}), kRed);
  wait(0.6);
  // After 0.5 the banner has no attachment and the body is still hidden, so the point matches the
  // empty stage.
  EXPECT_EQ(pixelAt({100, 130}), pixelAt({10, 10}));
}

TEST_F(SkeletonTest, WhatIsNotSupportedIsNamedAndTheRestPlays) {
  const std::string json =
      replaced(replaced(kJson, R"("path")", R"("type": "mesh", "path")"), "{", R"({"ik": [],)");
  EXPECT_EQ(figure("rich", json).boundingBox(), Rect(-20, 0, 40, 40));
  EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr("rich.json"), HasSubstr("ik, mesh"))));
}

TEST_F(SkeletonTest, DamagedFileGivesOneLineAndAHarmlessNode) {
  const struct {
    std::string extension;
    std::string text;
    const char* reason;
  } kCases[] = {
      {".json", "", "empty"},
      {".json", std::string(kJson.substr(0, 300)), "parse error"},
      {".json", std::string(50000, '[') + std::string(50000, ']'), "array"},
      {".json", replaced(kJson, R"("parent": "root")", R"("parent": "hand")"), "parent bone \"hand\""},
      {".json", replaced(kJson, R"("path": "flag")", R"("path": "kite")"), "region \"kite\""},
      {".json", replaced(kJson, R"("y": 50)", R"("y": "high")"), "number"},
      {".json", replaced(kJson, R"("y": 50)", R"("y": 1e99)"), "too large"},
      {".json", replaced(kJson, "ffffff80", "ffffff8g"), "colour"},
      {".json", replaced(kJson, "0.105", "-1"), "out of order"},
      {".json", replaced(kJson, "[1, 0, 1, 1]", "[1, 0]"), "curve"},
      {".json", replaced(kJson, R"("offset": 1)", R"("offset": 2)"), "draw order"},
      {".json", replaced(kJson, R"("name": null)", R"("name": "kite")"), "attachment \"kite\""},
      {".atlas", std::string(kAtlas.substr(0, kAtlas.rfind("orig"))), "no orig"},
      {".atlas", replaced(kAtlas, "xy: 0, 0", "xy: 1, 0"), "outside its page"},
      {".atlas", replaced(kAtlas, "xy: 0, 0", "xy: -1, 0"), "whole numbers"},
  };
  int count = 0;
  for (const auto& [extension, text, reason] : kCases) {
    const std::string name = "damaged" + std::to_string(++count);
    // Exactly one of the two files is damaged, and the log line must name that one. Setting an
    // animation, stepping and drawing afterwards must add no further lines.
    Skeleton& girl = extension == ".json" ? figure(name, text) : figure(name, kJson, text);
    girl.setAnimation(0, "Walk");
    step();
    frame();
    EXPECT_EQ(girl.currentAnimation(0), "") << reason;
    EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr(name + extension), HasSubstr(reason))));
  }
}

TEST_F(SkeletonTest, PageSmallerThanItsAtlasSaysIsLeftOut) {
  // Overwrites the fixture's 20 by 10 picture before anything is loaded. The banner's page is
  // dropped, so the body behind it becomes visible.
  writePicture("flag.png", 5, 5, kRed);
  figure().setPosition({100, 100});
  EXPECT_EQ(pixelAt({100, 130}), kGreen);
  EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("flag.png")));
}

}  // namespace
}  // namespace kh
