#pragma once

#include <vector>

#include "chapters/beauty/spa/treatment.h"
#include "engine/scene/sprite.h"

namespace kh {

/// Ten stray hairs for the tweezers.
class Eyebrows final : public Treatment {
 public:
  explicit Eyebrows(SpaView& spa);

  void pickUp(SpaTool tool) override;
  void use(SpaTool tool, FingerMove move) override;

 private:
  struct Hair {
    Sprite* sprite;
    /// Where it falls to, below the screen.
    Vec2 landing;
    bool plucked = false;
  };

  void pluck(Hair& hair, Sprite& tweezers);

  std::vector<Hair> hairs_;
};

}  // namespace kh
