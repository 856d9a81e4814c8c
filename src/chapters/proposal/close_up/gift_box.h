#pragma once

#include <array>
#include <functional>

#include "chapters/common/chapter_scene.h"

namespace kh {

/// The gift, which nine taps in a fixed order take apart: the ribbon, four flaps and four walls. Its
/// pictures are the scene's own children, because the cake and the balloon stand between its walls.
class GiftBox {
 public:
  struct Events {
    std::function<void()> balloonRises;
    std::function<void()> opened;
  };

  GiftBox(ChapterScene& scene, Events events);

  /// From now on it takes taps.
  void offer();
  /// Whether the point was on the part whose turn it is.
  bool press(Vec2 point);

 private:
  Sprite& awaitedPart() const;
  void advance(float hintDelaySeconds);
  void releaseBalloon();

  ChapterScene& scene_;
  Events events_;
  Sprite& shreds_;
  Sprite& confetti_;
  HintAnimation& hint_;
  std::array<Sprite*, 18> boxParts_{};
  Sprite* balloon_ = nullptr;
  std::size_t boxTapIndex_ = 0;
  bool offered_ = false;
};

}  // namespace kh
