/*
 * Feeds presses, moves, releases and back keys to the input and checks which listeners hear them,
 * and in what order. Moves wait for the next step, so the helpers step first and then collect the
 * names that the listeners pushed into one shared list. The cases cover drawing order, claiming
 * and swallowing, several fingers, and nodes or scenes that go away during a touch.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "support/stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public Stage {
 protected:
  // The listener notes its bare name when a touch begins; `claims` is what its began handler
  // answers. The returned reference lets a test switch the listener off.
  TouchListener& listen(Node& node, const std::string& name, bool claims = true, bool swallows = false) {
    return node.listenToTouches({.began =
                                     [=, this](const Touch&) {
                                       heard.push_back(name);
                                       return claims;
                                     },
                                 .moved = [=, this](const Touch&) { heard.push_back(name + " moved"); },
                                 .ended = [=, this](const Touch&) { heard.push_back(name + " ended"); },
                                 .swallows = swallows});
  }

  /// Steps once and hands over what was heard.
  std::vector<std::string> deliver() {
    step();
    return std::exchange(heard, {});
  }
  std::vector<std::string> tapped() {
    input().press(0, {});
    input().release(0, {});
    return deliver();
  }

  std::vector<std::string> heard;
};

TEST_F(InputTest, TouchGoesInReverseDrawingOrder) {
  Node& parent = scene().add<Node>(1);
  listen(parent, "parent", false);
  listen(parent.add<Node>(-1), "behind", false);
  listen(parent.add<Node>(0).setVisible(false), "hidden", false);
  listen(scene().add<Node>(1), "later", false);
  listen(scene().add<Node>(-5).setGlobalZ(1), "global", false);
  listen(scene().add<Node>(9), "off", false).enabled = false;
  Node& paused = scene().add<Node>(9);
  listen(paused, "paused", false);
  paused.setPaused(true);
  // All decline, so the touch runs through the whole list. Global z counts first; a child at z 0
  // lies above its parent and one at -1 beneath it. Being hidden does not stop a node from
  // hearing, while being disabled or paused does.
  EXPECT_THAT(tapped(), ElementsAre("global", "later", "hidden", "parent", "behind"));
}

TEST_F(InputTest, OnlyAClaimSwallowsAndOnlyClaimantsHearTheRest) {
  // Swallowing is set here, but without a claim it has no effect and the touch goes on.
  listen(scene().add<Node>(4), "declines", false, true);
  listen(scene().add<Node>(3), "shares");
  listen(scene().add<Node>(2), "swallows", true, true);
  listen(scene().add<Node>(1), "below");
  input().press(0, {});
  input().move(0, {5, 5});
  input().release(0, {5, 5});
  EXPECT_THAT(deliver(), ElementsAre("declines", "shares", "swallows", "shares moved", "swallows moved",
                                     "shares ended", "swallows ended"));
}

TEST_F(InputTest, AFingerMovesAtMostOnceAStep) {
  std::vector<std::tuple<int, float, float>> moves;
  scene().listenToTouches(
      {.began = [](const Touch&) { return true; },
       .moved = [&](const Touch& t) { moves.emplace_back(t.finger, t.previous.x, t.location.x); }});
  input().press(0, {0, 0});
  input().press(1, {100, 0});
  for (int x = 1; x <= 16; ++x) {
    input().move(0, {x, 0});
    input().move(1, {100 + x, 0});
  }
  input().move(2, {7, 7});
  step(2);
  input().move(0, {20, 0});
  step();
  // Sixteen moves become one, from 0 to 16, and the next starts at 16, where the last delivery
  // ended. Finger 2 was never pressed, so its move is dropped.
  EXPECT_THAT(moves, ElementsAre(std::tuple(0, 0, 16), std::tuple(1, 100, 116), std::tuple(0, 16, 20)));
}

TEST_F(InputTest, SecondFingerIsIgnoredWithoutMultiTouch) {
  listen(scene(), "scene");
  input().setMultiTouch(false);
  input().press(0, {});
  input().press(1, {});
  input().move(1, {5, 5});
  input().release(1, {});
  EXPECT_THAT(deliver(), ElementsAre("scene"));
  input().release(0, {});
  EXPECT_THAT(deliver(), ElementsAre("scene ended"));
}

TEST_F(InputTest, HandlerMayRemoveSwitchAndAddListeners) {
  Node& removed = scene().add<Node>(1);
  listen(removed, "removed");
  TouchListener& switched = listen(scene().add<Node>(2), "switched");
  listen(scene().add<Node>(0), "bystander");
  Node& top = scene().add<Node>(3);
  // The handler takes away its own listener and node while it runs. Forty characters are too long
  // for the usual in-place string buffer, so reading them at the end shows whether the closure
  // outlived the removal.
  top.listenToTouches({.began = [&, name = std::string(40, 'x')](const Touch&) {
    removed.removeFromParent();
    switched.enabled = false;
    listen(scene().add<Node>(-1), "added");
    top.stopListeningToTouches();
    top.removeFromParent();
    return name == std::string(40, 'x');
  }});
  // `added` came during this touch and has to wait for the next one.
  EXPECT_THAT(tapped(), ElementsAre("bystander", "bystander ended"));
  EXPECT_THAT(tapped(), ElementsAre("bystander", "added", "bystander ended", "added ended"));
}

TEST_F(InputTest, DragOutlivesItsNodeAndItsScene) {
  Node& node = scene().add<Node>(0);
  listen(node, "node");
  listen(scene(), "scene");
  input().press(0, {});
  deliver();
  node.removeFromParent();
  step();
  input().move(0, {1, 1});
  EXPECT_THAT(deliver(), ElementsAre("scene moved"));
  director().replaceScene(std::make_shared<Scene>());
  step();
  input().release(0, {});
  EXPECT_THAT(deliver(), IsEmpty());
  // The release must be recorded though no listener is left to hear it.
  EXPECT_FALSE(input().isDown(0));
}

TEST_F(InputTest, FingerLiftedWhileDispatchIsOffDoesNotBlockTheNext) {
  listen(scene(), "scene");
  input().setMultiTouch(false);
  input().press(0, {});
  deliver();
  input().setEnabled(false);
  // If this release were lost, finger 0 would count as held and, with multi-touch off, finger 1
  // would be ignored.
  input().release(0, {});
  EXPECT_THAT(deliver(), IsEmpty());
  input().setEnabled(true);
  input().press(1, {});
  EXPECT_THAT(deliver(), ElementsAre("scene"));
}

TEST_F(InputTest, NoOneHearsUnderAPushedSceneOrInATransition) {
  listen(scene(), "covered");
  scene().listenToKeys({[this] { heard.emplace_back("covered back"); }});
  const auto next = std::make_shared<Scene>();
  listen(*next, "next", false);
  next->listenToKeys({[this] { heard.emplace_back("next back"); }});
  director().pushScene(TransitionFade::create(0.5f, next));
  // Twenty steps end inside the half-second fade, when neither scene may hear; twenty more bring
  // it to its end.
  step(20);
  input().releaseBackKey();
  EXPECT_THAT(tapped(), IsEmpty());
  step(20);
  input().releaseBackKey();
  EXPECT_THAT(tapped(), ElementsAre("next back", "next"));
}

}  // namespace
}  // namespace kh
