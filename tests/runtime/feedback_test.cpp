/*
 * Checks the pulses that draw attention to a node and the particle bursts with their sounds. Time
 * is advanced to chosen points of a swing or delay, then scale, action count or children are read.
 */
#include "runtime/feedback.h"

#include "runtime/launched_stage.h"
#include "runtime/particle_setup.h"

namespace kh {
namespace {

using testing::Contains;
using Feedback = LaunchedStage;

TEST_F(Feedback, DelayedPulseSwingsAboutTheNodesOwnScaleUntilStopped) {
  auto& button = scene().add<Node>(0);
  button.setScale({0.8f, 0.5f});
  ScaleInOutEffect(button, 2);
  wait(2);
  EXPECT_THAT(button.scale(), IsAt(Vec2(0.8f, 0.5f)));
  // A swing takes 1 s, so this is halfway through one after 100 full swings: 0.1 is added on each
  // axis, and nothing has accumulated.
  wait(100.5);
  EXPECT_THAT(button.scale(), IsAt(Vec2(0.9f, 0.6f)));
  wait(0.5);
  EXPECT_THAT(button.scale(), IsAt(Vec2(0.8f, 0.5f)));
}

TEST_F(Feedback, OnlyTheDelayedPulseYieldsToAnAttentionPulse) {
  auto& button = scene().add<Node>(0);
  ScaleInOutEffect(button);
  ScaleInOutEffect(button, 1);
  EXPECT_EQ(button.actionCount(), 1);
  TapEffect(button);
  EXPECT_EQ(button.actionCount(), 2);
  wait(0.5);
  EXPECT_EQ(button.actionCount(), 1);
  // The undelayed pulse is the one left: it peaks after 0.5 s, when the other would still be
  // waiting.
  EXPECT_THAT(button.scale(), IsAt(Vec2(1.1f, 1.1f)));
}

TEST_F(Feedback, ANewBurstReplacesTheOneThatWaits) {
  auto& bursts = scene().add<ParticleSetup>(0);
  bursts.ResetParticle(Burst::ToolComplete, {10, 20}, 1);
  wait(0.2);
  bursts.ResetParticle(Burst::ChapterComplete, {10, 20}, 1);
  // Now at 1.15 s: the first burst was due at 1 s, the second is due at 1.2 s.
  wait(0.95);
  EXPECT_TRUE(bursts.children().empty());
  wait(0.05);
  ASSERT_EQ(bursts.children().size(), 1U);
  // A chapter burst has its own place and ignores the point passed in.
  EXPECT_EQ(bursts.children()[0]->position(), Vec2(512, 648));
  EXPECT_THAT(traced, Contains("sound PARTICLE.mp3"));

  bursts.ResetParticle(Burst::ToolComplete, {10, 20});
  step();
  ASSERT_EQ(bursts.children().size(), 2U);
  EXPECT_EQ(bursts.children()[1]->position(), Vec2(10, 20));
  EXPECT_THAT(traced, Contains("sound PARTICLE 1.mp3"));
}

}  // namespace
}  // namespace kh
