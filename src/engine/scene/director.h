#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/layer.h"

namespace kh {

/// Keeps the stack of scenes and moves the top one through time. A change of scene is asked for at any
/// moment and happens at the end of the step.
class Director {
 public:
  Director();
  ~Director();

  /// The design resolution, which is stretched over the whole window; until one is set, the window's
  /// size in pixels.
  Size winSize() const { return winSize_; }
  void setWinSize(Size size) { winSize_ = size; }

  /// The scene on stage: during a transition that is the transition, before the first step null.
  Scene* runningScene() const { return running_.get(); }
  bool isInTransition() const;
  /// Whether a change has been asked for that the end of this step will bring.
  bool isChangePending() const { return !stack_.empty() && stack_.back() != running_; }
  std::size_t sceneCount() const { return stack_.size(); }

  /// Takes the place of the top scene, which is destroyed, or becomes the first scene.
  void replaceScene(std::shared_ptr<Scene> scene);
  /// The same, and the scenes that lie covered are destroyed as well.
  void replaceAllScenes(std::shared_ptr<Scene> scene);
  /// Covers the top scene, for which time then stands still.
  void pushScene(std::shared_ptr<Scene> scene);
  /// Destroys the top scene and uncovers the one below; with none below the director ends.
  void popScene();
  /// `hook` is called whenever a next scene has been chosen while one is running.
  void onSceneChosen(std::function<void(Scene& running, Scene& next)> hook) { hook_ = std::move(hook); }

  /// While paused, a step only runs the calls posted from other threads.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  /// Asks the host to close the game.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  /// One step of kStepSeconds: posted calls, input, actions, updates and timers, a change of scene.
  void step();
  std::uint64_t stepCount() const { return stepCount_; }
  double seconds() const { return static_cast<double>(stepCount_) * kStepSeconds; }
  /// Puts the scene asked for on stage now. A step ends with this; outside one it shows the first scene.
  void settle();

  /// Draws the running scene; the host then presents or reads the canvas.
  void draw() const;

  /// Keeps a node that has left the tree valid to the end of the step.
  void retire(std::shared_ptr<Node> node) { retired_.push_back(std::move(node)); }

 private:
  void announceNext();
  void advance();
  void releaseRetired();
  void gatherLive(Node& node);

  Size winSize_;
  std::vector<std::shared_ptr<Scene>> stack_;
  std::shared_ptr<Scene> running_;
  std::vector<std::shared_ptr<Node>> retired_;
  std::vector<Node*> live_;
  std::function<void(Scene&, Scene&)> hook_;
  std::uint64_t stepCount_ = 0;
  bool paused_ = false;
  bool ended_ = false;
};

Director& director();

/// Has `call` run on the frame thread at the start of the next step, paused or not. Any thread may call
/// it, also before there is an engine.
void postToFrameThread(std::function<void()> call);

}  // namespace kh
