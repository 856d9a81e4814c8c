/*
 * Lets a finger pull the chain's clip through a simulated lock until it reaches the release point.
 * Touches merely grab, pull and let go of the clip in the LockWorld; update() steps that world,
 * copies the clip's position to its picture and tests for success. Once solved, the puzzle refuses
 * further grabs, plays its bursts, reports to its owner and removes itself.
 */
#include "chapters/dinner/door_bell/lock/unlock_door_puzzle.h"

#include <array>

#include "chapters/dinner/door_bell/lock/lock_world.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr Vec2 kPlate{580, 410};
constexpr Vec2 kStart{244, 663};
constexpr Vec2 kReleasePoint{900, 177};
constexpr float kReleaseReach = 30;

constexpr float kSilentMove = 2;
constexpr float kRattleSeconds = 0.7f;
// Marks the delay that rattle() starts. While it runs, no new rattle begins, so the sounds start
// at least kRattleSeconds apart.
constexpr int kRattleTag = 1;
constexpr int kMovesPerPraise = 4;
constexpr std::array kPraise{"Wonderful!!.mp3", "excellent.mp3", "nice!!.mp3"};

}  // namespace

UnlockDoor_Puzzle::UnlockDoor_Puzzle(std::function<void()> onOpened)
    : Screen({.screenName = "Kindleheart : UnlockDoor_Puzzle", .swallows = true, .fingers = Fingers::One}),
      onOpened_(std::move(onOpened)),
      particles_(add<ParticleSetup>(1000)),
      clip_(createSprite(*this, "RTB_LockPuzzle_ChainMove_Clip.png", kStart, 10)),
      world_(add<LockWorld>(50, kPlate, kStart)),
      hand_(createSprite(*this, "IndicationHand.png", {270, 630}, 100)) {
  createBackground(*this, "RTB_LockPuzzle_BG.png");
  createSprite(*this, "RTB_LockPuzzle_Chain.png", {78, 300}, 5);
  createSprite(*this, "RTB_LockPuzzle_Back.png", kPlate, 5);
  createSprite(*this, "RTB_LockPuzzle_MainImage.png", {575, 414}, 6);
  createSprite(*this, "Pencil_Brush.png", kReleasePoint, 5);
  createSprite(*this, "RTB_LockPuzzle_BackTransparent.png", kPlate, 5);
  createSprite(clip_, "RTB_LockPuzzle_ChainMove.png", {-11, -439});
  ShowStartHint();
}

void UnlockDoor_Puzzle::ShowStartHint() {
  constexpr Vec2 kFirstTurn{270, 600};
  // The hand begins at (270, 630), but later rounds begin where place() puts it, on the first
  // turn. The first move then covers no distance, and the hand rests there for half a second.
  hand_.run(forever(sequence(moveTo(0.5f, kFirstTurn), moveTo(0.5f, {370, 600}), moveTo(0.5f, {370, 480}),
                             place(kFirstTurn))));
}

bool UnlockDoor_Puzzle::onTouchesBegan(Vec2 point) {
  // The last finger may have lifted unheard, during a pause.
  world_.letGo();
  if (step_ == Step::Solved || !clip_.contains(point)) return true;
  world_.grab(point);
  hand_.stopAllActions();
  park(hand_).setVisible(false);
  if (step_ == Step::Untouched) effect_.play("chain lock tap.mp3");
  step_ = Step::Tried;
  return true;
}

void UnlockDoor_Puzzle::onTouchesMoved(Vec2 point) {
  if (!world_.isHeld()) return;
  world_.pullTo(point);
  // Compares places of the picture, which update() moves, and not of the finger. A finger that
  // pulls while the clip is stuck makes no noise.
  if (distance(clip_.position(), lastClipPosition_) > kSilentMove && !hasAction(kRattleTag)) rattle();
  lastClipPosition_ = clip_.position();
}

void UnlockDoor_Puzzle::onTouchesEnded(Vec2 /*point*/) { world_.letGo(); }

void UnlockDoor_Puzzle::rattle() {
  effect_.play("chain lock move.mp3");
  run(delay(kRattleSeconds), kRattleTag);
  // Counts rattles, not touches: praise comes with the 4th, the 8th and so on.
  if (++moves_ % kMovesPerPraise == 0) voice_.play(randomOf(kPraise));
}

void UnlockDoor_Puzzle::update(float seconds) {
  // The world is stepped even when nobody holds the clip, while the picture stays where it was let
  // go.
  world_.step(seconds);
  if (!world_.isHeld()) return;
  clip_.setPosition(world_.clipPosition());
  if (distance(clip_.position(), kReleasePoint) < kReleaseReach) solve();
}

void UnlockDoor_Puzzle::solve() {
  voice_.play("fantastic.mp3");
  world_.letGo();
  // From here onTouchesBegan refuses to grab the clip again during the wait before the screen
  // goes.
  step_ = Step::Solved;
  particles_.ResetParticle(Burst::ToolComplete, kReleasePoint);
  after(0.5f, [this] { viewCompleteCalled(); });
}

void UnlockDoor_Puzzle::viewCompleteCalled() {
  particles_.ResetParticle(Burst::ChapterComplete);
  // The callback comes before the removal, so the owner can restore what lies below while the
  // puzzle still covers it.
  run(sequence(delay(1), onOpened_, removeSelf()));
}

}  // namespace kh
