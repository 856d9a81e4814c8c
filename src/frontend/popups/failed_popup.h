#pragma once

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// Says that the driving chapter it lies on was lost, and offers to restart it or go to the level map.
class FailedPopup : public Screen, public Creatable<FailedPopup> {
 public:
  FailedPopup();

 private:
  bool onTouchesBegan(Vec2 point) override;

  Sprite& addButton(std::string_view picture, Vec2 position, std::string_view caption);
  void press(Sprite& button, std::function<void()> step);
  void restart();

  Sprite& restart_;
  Sprite& skip_;
};

}  // namespace kh
