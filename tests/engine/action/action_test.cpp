/*
 * Pins down the timing of actions and timers on scene nodes, at sixty steps a second. Each test
 * sets actions running on a node, advances the stage by a number of steps and then checks the
 * node's values or the notes left by callbacks. Many tests also stop, remove or reschedule things
 * from inside a callback, where the lists being walked change under the running step.
 */
#include <gmock/gmock.h>

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"

namespace kh {
namespace {

using testing::ElementsAre;

class ActionTest : public Stage {
 protected:
  /// A callback that notes `name` and the number of steps since the test began.
  std::function<void()> note(const std::string& name) {
    // The step count is read when the callback runs, not when it is made, so a callback due at
    // once in a test's first step notes "@1".
    return [this, name] { notes.push_back(name + "@" + std::to_string(director().stepCount() - start)); };
  }

  Node& node = scene().add<Node>(0);
  std::uint64_t start = director().stepCount();
  std::vector<std::string> notes;
};

TEST_F(ActionTest, ASecondIsSixtyStepsAndEndsExactlyOnTheMark) {
  node.run(moveTo(1, {600, 0.1f}));
  step(30);
  EXPECT_NEAR(node.position().x, 300, 0.01);
  step(29);
  EXPECT_TRUE(node.isBusy());
  step();
  EXPECT_FALSE(node.isBusy());
  EXPECT_EQ(node.position(), Vec2(600, 0.1f));
}

TEST_F(ActionTest, EveryKindOfMoveEndsExactlyOnItsTargetFromAnywhere) {
  // Chapters compare positions to tell whether a thing has arrived.
  for (int i = 1; i < 40; ++i) {
    // Uneven fractions make rounding show: adding a computed distance to the start could miss the
    // target by a hair, and the comparisons below allow no tolerance.
    const Vec2 target(512.3f, 77.7f * static_cast<float>(i));
    node.setPosition({-1000.1f / static_cast<float>(i), 3.3f});
    node.run(i % 3 == 0   ? moveTo(0.3f, target)
             : i % 3 == 1 ? backInOut(moveTo(0.3f, target))
                          : jumpTo(0.3f, target, 80, 2));
    // 0.3 s is 18 steps.
    step(18);
    ASSERT_EQ(node.position().x, target.x) << i;
    ASSERT_EQ(node.position().y, target.y) << i;
  }
}

TEST_F(ActionTest, SequenceCarriesTimeOnAndSkipsNoMember) {
  // Each 0.025 s delay is 1.5 steps. The first ends within step 2, and the half step left over
  // carries on, so the second ends at step 3; rounding each one up would give 4. The two tiny
  // moves then share step 4, yet both are made in full.
  node.run(sequence(note("a"), delay(-1), note("b"), delay(0.025f), note("c"), delay(0.025f), note("d"),
                    moveBy(0.001f, {5, 0}), moveBy(0.001f, {5, 0}), note("e")));
  step(5);
  EXPECT_THAT(notes, ElementsAre("a@1", "b@1", "c@2", "d@3", "e@4"));
  EXPECT_EQ(node.position(), Vec2(10, 0));
}

TEST_F(ActionTest, MemberStartsFromTheValueAtItsOwnTurn) {
  node.run(
      sequence(delay(0.5f), together(scaleTo(1, 4), fadeOut(1), tintTo(0.5f, {10, 20, 30}), note("begun"))));
  step(10);
  // Changed during the delay, at step 10. The scaling must start from 2, not 1, so halfway to 4 it
  // reads 3, and the opacity falls from 100 to 50.
  node.setScale(2).setOpacity(100);
  step(50);
  EXPECT_NEAR(node.scale().y, 3, 1e-3);
  EXPECT_NEAR(node.opacity(), 50, 1);
  EXPECT_EQ(node.color(), (Color{10, 20, 30}));
  step(30);
  EXPECT_FALSE(node.isBusy());
  EXPECT_THAT(notes, ElementsAre("begun@30"));
}

TEST_F(ActionTest, MovesAddUp) {
  node.run(moveBy(1, {100, 0}));
  node.run(jumpBy(1, {0, 40}, 50));
  step(30);
  // Halfway, the jump has gained 20 of its 40 and stands at its full height of 50.
  EXPECT_NEAR(node.position().y, 70, 0.01);
  // Relative moves add their share to the current position, so the shift is kept: x goes from 50
  // to 1050 and the remaining half brings it to 1100.
  node.setX(node.position().x + 1000);
  step(30);
  EXPECT_NEAR(node.position().x, 1100, 0.01);
  EXPECT_NEAR(node.position().y, 40, 0.01);
}

TEST_F(ActionTest, RotatingToAnAngleTakesTheShorterWay) {
  // From 350 to 10 the short way is 20 degrees up through 0, and 730 counts as 10, so halfway to
  // 30 is 20. The remainder below compares angles regardless of full turns.
  const struct {
    float from, to, halfway;
  } cases[] = {{350, 10, 0}, {10, 350, 0}, {0, 90, 45}, {730, 30, 20}, {-170, 170, 180}};
  for (const auto& [from, to, halfway] : cases) {
    node.setRotation(from).run(rotateTo(1, to));
    step(30);
    EXPECT_NEAR(std::remainder(node.rotation() - halfway, 360), 0, 0.01) << from << " to " << to;
    step(30);
    EXPECT_NEAR(std::remainder(node.rotation() - to, 360), 0, 0.01) << from << " to " << to;
  }
}

TEST_F(ActionTest, RepeatsKeepTheirPaceWhateverTheCount) {
  // The parts last 6.3 and 8.7 steps, together 15. In 600 steps that makes 40 rounds of 2, hence x
  // near 80.
  const auto round = [] { return sequence(moveBy(0.105f, {1, 0}), moveBy(0.145f, {1, 0})); };
  Node& almostMost = scene().add<Node>(0);
  Node& most = scene().add<Node>(0);
  Node& endless = scene().add<Node>(0);
  node.run(
      sequence(repeat(3, sequence(round(), note("round"))), repeat(0, call(note("never"))), note("end")));
  // The two largest 32-bit counts must run at the same pace as an endless repeat.
  almostMost.run(repeat(4294967294, round()));
  most.run(sequence(repeat(4294967295, round()), note("never")));
  endless.run(forever(round()));
  step(600);
  EXPECT_THAT(notes, ElementsAre("round@15", "round@30", "round@45", "end@45"));
  for (const Node* runner : {&almostMost, &most, &endless}) EXPECT_NEAR(runner->position().x, 80, 0.01);
}

TEST_F(ActionTest, RepeatingWhatTakesNoTimeNeitherHangsNorDropsRounds) {
  int counted = 0;
  int endless = 0;
  node.run(repeat(3, call([&] { ++counted; })));
  // An endless repeat of something instant gets one round per step, hence 5, while the counted
  // repeat above finishes its three.
  node.run(forever(call([&] { ++endless; })));
  node.run(repeat(4294967295, show()));
  step(5);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(endless, 5);
}

TEST_F(ActionTest, EasesOvershootWithoutRepeatingCallsAndEndOnTheMark) {
  // The ease carries progress past the end and back, which must not fire the callback a second
  // time.
  node.run(backOut(sequence(moveBy(1, {100, 0}), note("arrived"))));
  Node& other = scene().add<Node>(0);
  other.run(backOut(moveBy(1, {100, 0})));
  step(40);
  EXPECT_GT(other.position().x, 105);
  step(20);
  EXPECT_EQ(notes.size(), 1u);
  for (const auto ease : {backIn, backOut, backInOut, sineOut, sineInOut, bounceInOut}) {
    node.setScale(0.3f).run(ease(scaleTo(0.1f, 1)));
    step(6);
    EXPECT_EQ(node.scale().x, 1);
  }
}

TEST_F(ActionTest, BlinkEndsWithTheVisibilityItBeganWithEvenIfCutShort) {
  node.run(blink(1, 2));
  step(5);
  EXPECT_FALSE(node.isVisible());
  node.stopAllActions();
  EXPECT_TRUE(node.isVisible());

  node.setVisible(false).run(blink(1, 2));
  // After 20 steps the first of the two blinks is in its visible half, though the node began
  // hidden.
  step(20);
  EXPECT_TRUE(node.isVisible());
  step(40);
  EXPECT_FALSE(node.isVisible());
}

TEST_F(ActionTest, FrameAnimationStaysOnItsLastPicture) {
  auto& sprite = scene().add<Sprite>(0);
  sprite.run(animate({"a.png", "b.png", "c.png"}, 0.1f));
  step();
  EXPECT_EQ(sprite.picture(), "a.png");
  // Each picture lasts 6 steps, so step 7 is the first to show b.png.
  step(6);
  EXPECT_EQ(sprite.picture(), "b.png");
  step(11);
  EXPECT_FALSE(sprite.isBusy());
  EXPECT_EQ(sprite.picture(), "c.png");
}

TEST_F(ActionTest, CountIsExactInsideCallbacks) {
  std::vector<int> counts;
  node.run(delay(0.01f));
  node.run(delay(9), 7);
  // The first delay has ended by now. The count holds the 9 s delay and this running action, so it
  // reads 2, then 1 once tag 7 is stopped.
  node.after(0.01f, [&] {
    counts.push_back(node.actionCount());
    node.stopActions(7);
    counts.push_back(node.actionCount());
    node.stopAllActions();
    counts.push_back(node.actionCount());
    for (int i = 0; i < 20; ++i) node.run(moveBy(1, {60, 0}));
    counts.push_back(node.actionCount());
  });
  step();
  EXPECT_THAT(counts, ElementsAre(2, 1, 0, 20));
  EXPECT_EQ(node.position().x, 0) << "what a step begins first advances in the next";
}

TEST_F(ActionTest, StoppingFromInsideEndsTheSequenceAfterThatMoment) {
  // The stop takes effect when time next has to pass: the instant note still runs, but the move
  // and what follows do not.
  node.run(forever(sequence([this] { node.stopAllActions(); }, note("same moment"), moveBy(0.001f, {9, 9}),
                            note("later"))));
  step(5);
  EXPECT_THAT(notes, ElementsAre("same moment@1"));
  EXPECT_EQ(node.position(), Vec2());
}

TEST_F(ActionTest, StopReachesTheInnermostActionOnce) {
  struct Probe : Action {
    explicit Probe(int& count) : Action(1), stops(count) {}
    void onStop() override { ++stops; }
    int& stops;
  };
  // The probe sits under an ease, a group, a sequence and a repeat, and the stop has to pass
  // through them all. The second probe has not begun, so it must not be told to stop.
  int stops = 0;
  int unbegunStops = 0;
  node.run(forever(sequence(together(sineOut(std::make_unique<Probe>(stops)), delay(1)),
                            ActionPtr(std::make_unique<Probe>(unbegunStops)))));
  step(10);
  node.removeFromParent();
  EXPECT_EQ(stops, 1);
  step();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(unbegunStops, 0);
}

TEST_F(ActionTest, NodeRemovedInsideACallbackLastsToTheEndOfTheStep) {
  auto child = std::make_shared<Node>();
  const std::weak_ptr<Node> watch = child;
  Node& doomed = node.attach(std::move(child));
  Node& sibling = scene().add<Node>(0);
  // The callbacks already due in this sequence go on after the removal, and the child must still
  // exist for them. Its other action, its timer and the removed sibling's action no longer run.
  doomed.run(sequence([this] { node.removeFromParent(); }, [&] { sibling.removeFromParent(); },
                      [&] { notes.emplace_back(watch.expired() ? "gone" : "valid"); }));
  doomed.after(0, note("second action"));
  doomed.scheduleOnce("timer", 0, note("timer"));
  sibling.after(0, note("sibling"));
  step();
  EXPECT_THAT(notes, ElementsAre("valid"));
  EXPECT_TRUE(watch.expired());
}

TEST_F(ActionTest, TimersFollowActionsRestartByKeyAndDoNotDrift) {
  node.scheduleOnce("once", 0.5f, note("replaced"));
  // 0.41 s is 24.6 steps, so the timer is due at 24.6, 49.2 and 73.8 and fires at 25, 50 and 74.
  // Restarting from each firing would drift to 75.
  node.scheduleEvery("every", 0.41f, note("every"));
  step(20);
  // Setting the key again replaces the callback and restarts the time: due at step 50, not 30.
  node.scheduleOnce("once", 0.5f, note("once"));
  node.after(0.5f, note("action"));
  step(55);
  EXPECT_THAT(notes, ElementsAre("every@25", "action@50", "every@50", "once@50", "every@74"));
  EXPECT_FALSE(node.isScheduled("once"));
}

TEST_F(ActionTest, TimerCallbackMayCancelOrSetAnyTimer) {
  // The long captured string shows whether the callback itself survives having its key set again
  // and twenty timers added while it runs.
  node.scheduleOnce("first", 0.1f, [this, name = std::string(40, 'x')] {
    node.unschedule("second");
    node.scheduleOnce("first", 0.1f, note("again"));
    for (int i = 0; i < 20; ++i) node.scheduleOnce(std::to_string(i), 9, note("late"));
    EXPECT_EQ(name, std::string(40, 'x'));
  });
  node.scheduleOnce("second", 0.1f, note("cancelled"));
  node.scheduleEveryFrame("frame", [this] {
    node.unschedule("frame");
    note("frame")();
  });
  step(30);
  EXPECT_THAT(notes, ElementsAre("frame@1", "again@12"));
}

TEST_F(ActionTest, TimeHoldsForAPausedNodeAlone) {
  node.after(0.1f, note("action"));
  node.scheduleOnce("timer", 0.1f, note("timer"));
  node.add<Node>(0).after(0.1f, note("child"));
  node.setPaused(true);
  // Ten paused steps put the node's own action and timer off from step 6 to 16, while its child
  // keeps to step 6.
  step(10);
  node.setPaused(false);
  step(10);
  EXPECT_THAT(notes, ElementsAre("child@6", "action@16", "timer@16"));
}

}  // namespace
}  // namespace kh
