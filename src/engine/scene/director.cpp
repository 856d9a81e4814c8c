/*
 * Moves a stack of scenes through time in fixed steps. Requests alter only `stack_`; `running_`
 * catches up in `settle`, so a callback never loses the scene it runs in halfway through a step.
 * Nodes taken from the tree wait in `retired_` for the same reason. Calls from other threads queue
 * behind a mutex until the next step begins.
 */
#include "engine/scene/director.h"

#include <mutex>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/transition.h"

namespace kh {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// The list is swapped out under the lock and run without it, so a call may itself post: that one
// runs in the next step instead of locking the mutex twice.
void runPostedCalls() {
  std::vector<std::function<void()>> calls;
  {
    const std::scoped_lock lock(postedMutex);
    calls.swap(posted);
  }
  for (const auto& call : calls) call();
}

}  // namespace

void postToFrameThread(std::function<void()> call) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(call));
}

Director::Director() = default;

Director::~Director() {
  // The scenes go while the director is whole: their destructors may still remove nodes.
  stack_.clear();
  running_.reset();
  // Last, since the destructors above may have retired nodes.
  releaseRetired();
}

bool Director::isInTransition() const { return dynamic_cast<const Transition*>(running_.get()) != nullptr; }

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (!stack_.empty() && stack_.back() == scene) return;
  if (!stack_.empty()) {
    retire(std::move(stack_.back()));
    stack_.pop_back();
  }
  pushScene(std::move(scene));
}

void Director::replaceAllScenes(std::shared_ptr<Scene> scene) {
  // The running scene may be among these; `running_` keeps it alive until `settle` has put the new
  // one on stage.
  for (auto& covered : std::exchange(stack_, {})) retire(std::move(covered));
  pushScene(std::move(scene));
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
  stack_.push_back(std::move(scene));
  announceNext();
}

void Director::popScene() {
  // The last scene stays on the stack, so there is still something to run and draw until the host
  // closes.
  if (stack_.size() < 2) return end();
  retire(std::move(stack_.back()));
  stack_.pop_back();
  announceNext();
}

void Director::announceNext() {
  // Needs a stack that is not empty, which both callers see to.
  if (hook_ && running_) hook_(*running_, *stack_.back());
}

void Director::step() {
  // Paused steps count too, so `seconds` goes on during a pause.
  ++stepCount_;
  runPostedCalls();
  if (paused_) {
    input().dropNewTouches();
  } else {
    input().dispatch(isInTransition() ? nullptr : running_.get());
    advance();
    // Not reached while paused: a change of scene asked for then waits for the first step after
    // `resume`.
    settle();
  }
  audio().update();
}

void Director::advance() {
  // Callbacks change the tree, so go by a list of it; what they remove stays valid until `settle`.
  live_.clear();
  if (running_) gatherLive(*running_);
  for (Node* node : live_) {
    // Checked before each call, because an earlier callback may have paused or removed this node.
    if (node->isLive()) node->schedule_.advanceActions(stepCount_);
  }
  for (Node* node : live_) {
    if (node->isLive()) node->update(static_cast<float>(kStepSeconds));
    if (node->isLive()) node->schedule_.advanceTimers(stepCount_);
  }
}

// A paused node is left out but its children are still visited, as pausing one node does not hold
// those below it. Nodes added later in the step wait for the next one.
void Director::gatherLive(Node& node) {
  if (node.isLive()) live_.push_back(&node);
  for (const auto& child : node.children_) gatherLive(*child);
}

void Director::settle() {
  if (!isChangePending()) return releaseRetired();

  auto outgoing = std::exchange(running_, stack_.back());
  // Must come before the scenes are taken out below: the outgoing scene may be a transition that
  // still has the next scene as its child.
  if (outgoing) outgoing->setOnStage(false);
  // The scenes that a transition showed must not go down with it while they are on the stack.
  for (const auto& scene : stack_) {
    // Say a transition T to B was pushed over A, giving the stack A, T. T took A as a child and
    // hid it; when B replaces T, both A and B are taken out of T here and A is made visible again.
    if (scene->parent_) scene->parent_->takeChild(*scene)->setVisible(true);
  }
  // Before `setOnStage`, so that the scenes and effect nodes attached here go on stage together
  // with the transition.
  if (auto* transition = dynamic_cast<Transition*>(running_.get())) transition->begin(outgoing);
  running_->setOnStage(true);
  input().setEnabled(true);

  // The old scene and the retired nodes go before the caches are asked to release, since they may
  // be the last users of a texture or sound.
  outgoing.reset();
  releaseRetired();
  textures().releaseUnused();
  audio().releaseUnused();
}

void Director::releaseRetired() {
  // A node's destructor may retire further nodes.
  while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void Director::draw() const {
  textures().uploadAhead();
  const Affine toPixels = canvas().beginFrame(winSize_);
  if (running_) drawTree(canvas(), *running_, toPixels);
}

}  // namespace kh
