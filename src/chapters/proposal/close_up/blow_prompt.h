#pragma once

#include <functional>

#include "engine/scene/sprite.h"

namespace kh {

/// Asks for the candles to be blown out, and hears it once: from the microphone or from its button.
class BlowPrompt {
 public:
  BlowPrompt(Node& scene, std::function<void()> onBlow);

  void offer();
  void press(Vec2 point);

 private:
  void blow();

  Node& scene_;
  std::function<void()> onBlow_;
  Sprite& prompt_;
  Sprite& button_;
  bool waiting_ = false;
};

}  // namespace kh
