/*
 * Runs the game's own actions inside sequences and checks when their effect appears and what
 * remains once they end. Each test sets up a node, advances the stage by steps or seconds, and
 * reads the node, the audio or the skeleton. The times are chosen just before and just after the
 * expected change.
 */
#include "runtime/custom_actions.h"

#include "engine/scene/sprite.h"
#include "runtime/launched_stage.h"
#include "runtime/skeletons.h"

namespace kh {
namespace {

using CustomActions = LaunchedStage;

TEST_F(CustomActions, PictureChangesWhenTheActionEndsAndTheSpriteStaysBusyAMoment) {
  auto& sprite = scene().add<Sprite>(0, "closed.png");
  sprite.run(sequence(moveBy(1, {10, 0}), SkImageChange::create("open.png", 0.5f),
                      SkTagChange::create(0xFFFFFFFE), SkZorderLocal::create(4), SkZorderGlobal::create(5)));
  // The move takes 1 s and the picture change 0.5 s, together 90 steps at 60 a second, so this
  // stops one step short.
  step(89);
  EXPECT_EQ(sprite.picture(), "closed.png");
  EXPECT_EQ(sprite.tag(), kNoTag);
  step();
  EXPECT_EQ(sprite.picture(), "open.png");
  // The tag is a signed number, so 0xFFFFFFFE reads as -2.
  EXPECT_EQ(sprite.tag(), -2);
  EXPECT_EQ(sprite.z(), 4);
  EXPECT_EQ(sprite.globalZ(), 5);
  EXPECT_TRUE(sprite.isBusy());
  wait(0.1);
  EXPECT_FALSE(sprite.isBusy());
}

// The second round shows that a picture change can be restarted and applies its picture again.
TEST_F(CustomActions, PictureChangesAgainInEveryRound) {
  auto& sprite = scene().add<Sprite>(0);
  sprite.run(
      forever(sequence(SkImageChange::create("on.png", 0.5f), SkImageChange::create("off.png", 0.5f))));
  for (const char* picture : {"on.png", "off.png", "on.png", "off.png"}) {
    wait(0.5);
    EXPECT_EQ(sprite.picture(), picture);
  }
}

TEST_F(CustomActions, SoundIsCutHoweverItsActionEnds) {
  const std::function<void(Node&)> endings[] = {
      [this](Node&) { wait(0.2); },
      [](Node& node) { node.stopAllActions(); },
      [](Node& node) { node.removeFromParent(); },
  };
  assets.write("hum.mp3", "never decoded");
  for (const auto& end : endings) {
    auto& node = scene().add<Node>(0);
    node.run(sequence(delay(1), SkSoundAction::create("hum.mp3", 2, Loop::Yes), delay(5)));
    // The sound runs from 1 s to 3 s. It is checked at 0.9 s and 2.9 s; the first ending then
    // waits until 3.1 s, while the others cut it short.
    wait(0.9);
    EXPECT_TRUE(audio().loopingEffects().empty());
    wait(2);
    EXPECT_THAT(audio().loopingEffects(), testing::ElementsAre("hum.mp3"));
    end(node);
    EXPECT_TRUE(audio().loopingEffects().empty());
  }
}

TEST_F(CustomActions, AnimationActionsKeepTheirOwnNameAndWorkFromAnyNode) {
  writeSkeleton("Girl", {"Idle", "Wave", "Talk"});
  Skeleton& girl = createSkeletonAnimation(scene(), "Girl.json", "Girl.atlas", 1, {});
  girl.setAnimation(1, "Talk", Loop::Yes);
  std::string name = "Wave";
  scene().run(sequence(delay(0.5f), SkSetAnimation::create(girl, name),
                       SkAddAnimation::create(girl, "Idle", Loop::Yes)));
  // The action must hold its own copy of the name; one that referred to this variable would now
  // play "Talk".
  name = "Talk";

  wait(0.6);
  EXPECT_TRUE(CompareRunningAnimation(girl, "Wave"));
  EXPECT_EQ(girl.currentAnimation(1), "");
  wait(1);
  EXPECT_TRUE(CompareRunningAnimation(girl, "Idle"));
}

}  // namespace
}  // namespace kh
