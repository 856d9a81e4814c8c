#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace kh {

/// What the car drives along: the tiles with their spikes, the end line, and the strip that shows progress.
class Road {
 public:
  explicit Road(Layer& scene);

  /// One frame's travel, in design units. The end line has a pace of its own.
  void scroll(float distance, float endLineDistance);
  float endLineY() const { return endLine_.position().y; }

  /// Whether a spike meets `box`, which is in the scene layer's space.
  bool hasSpikeIn(const Rect& box) const;
  void hideSpikes();

 private:
  void createRoad();
  void spikecreate();

  Layer& surface_;
  Sprite& endLine_;
  Sprite& sideCar_;
  std::vector<Sprite*> spikes_;
};

}  // namespace kh
