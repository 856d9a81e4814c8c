#pragma once

#include <memory>

#include "engine/scene/layer.h"

namespace kh {

/// A scene that shows the change from the running scene to another, and then gives way to that one.
/// Time passes in both meanwhile, and no one hears any input.
class Transition : public Scene {
 public:
  Transition(float seconds, std::shared_ptr<Scene> incoming);

 protected:
  /// The global z for an effect that must cover whatever the scenes have raised.
  static constexpr float kAboveEverything = 1e9f;

  /// Starts the effect, with the incoming scene hidden. Both scenes lie below z 1.
  virtual void play(float seconds) = 0;
  /// Hides the outgoing scene and shows the incoming one.
  void swapScenes();
  /// Makes the incoming scene the running one, unless another change has overtaken this one.
  void finish();

 private:
  friend class Director;

  void begin(std::shared_ptr<Scene> outgoing);

  float seconds_;
  std::shared_ptr<Scene> incoming_;
  Scene* outgoing_ = nullptr;
};

/// Fades the running scene to black and the next one in.
class TransitionFade : public Transition {
 public:
  using Transition::Transition;

  static std::shared_ptr<Scene> create(float seconds, std::shared_ptr<Scene> incoming);

 private:
  void play(float seconds) override;
};

}  // namespace kh
