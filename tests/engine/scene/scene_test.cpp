/*
 * Drives nodes and the director through a stage whose time moves only when a test calls step, at
 * sixty steps a second. The node tests place sprites and layers and compare converted points,
 * boxes and hits with values worked out by hand. The director tests ask for a scene change, step
 * past it, and then look at tick counts, parents and weak pointers to learn which scene ran and
 * which was destroyed. A change asked for takes effect in a later step, so each check needs a step
 * between it and the request.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/action/actions.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "support/stage.h"

namespace kh {
namespace {

using NodeTest = Stage;
using DirectorTest = Stage;

/// A scene that counts the steps in which time passed for it.
struct Ticking : Scene {
  Ticking() {
    scheduleEveryFrame("tick", [this] { ++ticks; });
  }
  int ticks = 0;
};

std::shared_ptr<Texture> plain(int width, int height) {
  return std::make_shared<Texture>(Image(width, height, kWhite));
}

TEST_F(NodeTest, ChildrenOfASpriteStartAtItsLowerLeftCornerAndTurnClockwise) {
  // The position is that of the sprite's centre, so the local origin lies half a size away: 100 -
  // 40/2 = 80 and 100 - 20/2 = 90.
  Node& sprite = scene().add<Sprite>(0, plain(40, 20)).setPosition({100, 100});
  EXPECT_EQ(sprite.toWorld({}), Vec2(80, 90));
  // Local (40, 10) is 20 right of the centre. Scale 2 makes that 40, and a clockwise quarter turn
  // points it down, giving (100, 60). The turned box swaps its sides: 20 * 2 = 40 wide and 40 * 2
  // = 80 high.
  sprite.setRotation(90).setScale(2);
  EXPECT_LT(distance(sprite.toWorld({40, 10}), {100, 60}), 1e-3);
  EXPECT_LT(distance(sprite.toLocal({100, 60}), {40, 10}), 1e-3);
  EXPECT_NEAR(sprite.boundingBox().width, 40, 1e-3);
  EXPECT_NEAR(sprite.boundingBox().height, 80, 1e-3);
}

TEST_F(NodeTest, LayerIsPlacedByItsOriginAndScalesAboutItsCentre) {
  // The layer takes its size from the window, so this must come before the layer is made. Halving
  // a width of 1000 about its centre moves the left edge to 250, and the position adds 10.
  director().setWinSize({1000, 800});
  Node& layer = scene().add<Layer>(0).setScaleX(0.5f).setPosition({10, 20});
  EXPECT_EQ(layer.toWorld({}), Vec2(260, 20));
}

TEST_F(NodeTest, HitTestsIncludeEdgesAndHiddenNodesButNothingAtScaleZero) {
  Node& sprite = scene().add<Sprite>(0, plain(40, 20)).setPosition({100, 100}).setVisible(false);
  EXPECT_TRUE(sprite.contains(Vec2(120, 110)));
  EXPECT_FALSE(sprite.contains(Vec2(120.5f, 110)));
  // Mirroring maps the box onto itself, so the opposite corner still counts as inside.
  EXPECT_TRUE(sprite.setScaleX(-1).contains(Vec2(80, 90)));

  // A sprite without a texture has no size, so its box is the single point it stands on.
  Node& empty = scene().add<Sprite>(0).setPosition({100, 100});
  EXPECT_TRUE(empty.contains(Vec2(100, 100)));
  EXPECT_FALSE(empty.contains(Vec2(100, 101)));

  Node& large = scene().add<Sprite>(0, plain(400, 400)).setPosition({100, 100});
  sprite.setScale(0);
  EXPECT_FALSE(sprite.contains(Vec2(100, 100)));
  EXPECT_FALSE(sprite.overlaps(large));
  EXPECT_FALSE(large.overlaps(sprite));
}

TEST_F(DirectorTest, TimeWaitsForTheSceneAndHoldsWhileItIsCoveredOrPaused) {
  const auto below = std::make_shared<Ticking>();
  step(5);
  director().replaceScene(below);
  // The first step brings the scene in and passes no time for it; the other three each tick once.
  // The five steps before the request count for nothing.
  step(1 + 3);
  EXPECT_EQ(below->ticks, 3);

  auto above = std::make_shared<Ticking>();
  const std::weak_ptr<Scene> watch = above;
  // Moving the pointer leaves the director as the only owner, so the weak pointer can show that
  // popping destroys the scene.
  director().pushScene(std::move(above));
  step(10);
  director().popScene();
  step();
  // Ten covered steps add nothing, while the step that pops already ticks the scene below: 3 + 1.
  EXPECT_EQ(below->ticks, 4);
  EXPECT_TRUE(watch.expired());

  bool posted = false;
  director().pause();
  // Joining at once makes sure the callback is queued before the steps begin. It must run even
  // though the director is paused.
  std::jthread([&] { postToFrameThread([&] { posted = true; }); }).join();
  step(5);
  EXPECT_TRUE(posted);
  director().resume();
  step();
  EXPECT_EQ(below->ticks, 5);

  director().popScene();
  step();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(DirectorTest, NodeHeldElsewhereOutlivesItsSceneAndJoinsAnother) {
  const auto model = std::make_shared<Node>();
  model->add<Node>(0);
  bool stale = false;
  // The timer is due after six steps, but the scene is replaced in the first. It has to be dropped
  // with the old scene although the node itself lives on.
  scene().attach(model).after(0.1f, [&] { stale = true; });
  const auto next = std::make_shared<Scene>();
  director().replaceScene(next);
  step();
  EXPECT_EQ(model->parent(), nullptr);

  next->attach(model).children()[0]->run(moveBy(0.5f, {30, 0}));
  // Thirty steps are the half second the move needs, and also well past the moment the old timer
  // would have fired.
  step(30);
  EXPECT_EQ(model->children()[0]->position().x, 30);
  EXPECT_FALSE(stale) << "a callback of the destroyed scene would reach into it";
}

TEST_F(DirectorTest, NodeTakenByTheNextSceneKeepsWhatThatSceneGaveIt) {
  const auto model = std::make_shared<Node>();
  scene().attach(model);
  const auto next = std::make_shared<Scene>();
  // Attaching to the second scene takes the node from the first while that one still runs. When
  // the fade later destroys the first scene, it must not detach the node or stop its move.
  next->attach(model).run(moveBy(2, {30, 0}));
  director().replaceScene(TransitionFade::create(0.5f, next));
  // One step to begin and 120 for the two seconds of the move.
  step(121);
  EXPECT_EQ(model->parent(), next.get());
  EXPECT_EQ(model->position().x, 30);
}

TEST_F(DirectorTest, DyingNodeMayRemoveOthers) {
  struct Owner : Node {
    // Changes other nodes' child lists in the middle of a destruction, so whatever walks or clears
    // nodes must bear lists shrinking under it.
    ~Owner() override {
      while (!owned->children().empty()) owned->children()[0]->removeFromParent();
    }
    std::shared_ptr<Node> owned = std::make_shared<Node>();
  };
  const auto addOwner = [this]() -> Owner& {
    auto& owner = scene().add<Owner>(0);
    for (int i = 0; i < 20; ++i) owner.owned->add<Node>(0);
    return owner;
  };
  Owner& owner = addOwner();
  const std::weak_ptr<Node> watch = owner.owned->children().back();
  owner.removeFromParent();
  step();
  EXPECT_TRUE(watch.expired());
  addOwner();  // This one dies with the engine.
}

TEST_F(DirectorTest, TransitionRunsBothScenesThenDestroysTheOld) {
  auto old = std::make_shared<Ticking>();
  const std::weak_ptr<Ticking> watch = old;
  director().replaceScene(std::move(old));
  step();
  const auto next = std::make_shared<Ticking>();
  director().replaceScene(TransitionFade::create(1, next));
  step(31);
  EXPECT_TRUE(director().isInTransition());
  // The old scene ticks in all 31 steps, because the fade keeps it running. The next scene misses
  // only the step that starts the fade, hence 61 ticks after 62 steps.
  EXPECT_EQ(watch.lock()->ticks, 31);
  step(31);
  EXPECT_EQ(director().runningScene(), next.get());
  EXPECT_EQ(next->ticks, 61);
  EXPECT_TRUE(next->isVisible());
  // The fade holds the next scene while it runs and must let go of it at the end.
  EXPECT_EQ(next->parent(), nullptr);
  EXPECT_TRUE(watch.expired());
}

TEST_F(DirectorTest, SceneCoveredThroughATransitionComesBackShownAndRunning) {
  const auto below = std::make_shared<Ticking>();
  director().replaceScene(below);
  step();
  director().pushScene(TransitionFade::create(0.5f, std::make_shared<Scene>()));
  step(40);
  director().popScene();
  step();
  // Read after the step that pops, so the check holds however many ticks the fade itself allowed.
  const int ticks = below->ticks;
  step();
  EXPECT_EQ(director().runningScene(), below.get());
  EXPECT_TRUE(below->isVisible());
  EXPECT_EQ(below->ticks, ticks + 1);
}

TEST_F(DirectorTest, LastChangeAskedForWinsAtAnyMomentOfATransition) {
  // The half-second fade takes 30 steps, so these values interrupt it before it starts, just
  // after, midway and around its last step. Each round begins from the winner of the round before.
  for (const int stepsBetween : {0, 1, 10, 20, 30, 31}) {
    SCOPED_TRACE(stepsBetween);
    auto overtaken = std::make_shared<Scene>();
    const std::weak_ptr<Scene> watch = overtaken;
    director().replaceScene(TransitionFade::create(0.5f, std::move(overtaken)));
    step(stepsBetween);
    const auto winner = std::make_shared<Scene>();
    director().replaceScene(TransitionFade::create(0.5f, winner));
    step(40);
    EXPECT_EQ(director().runningScene(), winner.get());
    EXPECT_EQ(director().sceneCount(), 1u);
    // Whichever fade was cut short, input must end up enabled, and neither the fade nor its target
    // may stay on the stack.
    EXPECT_TRUE(input().isEnabled());
    EXPECT_TRUE(watch.expired());
  }
}

TEST_F(DirectorTest, ScenePushedDuringATransitionPopsBackToWhereThatLed) {
  const auto next = std::make_shared<Scene>();
  director().replaceScene(TransitionFade::create(0.5f, next));
  step(5);
  // The fade is five steps old here. Popping must lead to the scene it was heading for, not to the
  // fade or to the scene it was leaving.
  director().pushScene(std::make_shared<Scene>());
  step(40);
  director().popScene();
  step(40);
  EXPECT_EQ(director().runningScene(), next.get());
  EXPECT_TRUE(next->isVisible());
}

}  // namespace
}  // namespace kh
