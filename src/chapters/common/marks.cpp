#include "chapters/common/marks.h"

#include "runtime/factories.h"

namespace kh {

Sprite& addTick(Node& thumbnail, Vec2 point, int z) {
  Sprite& tick = createSprite(thumbnail, "Tick.png", point, z);
  tick.setVisible(false);
  return tick;
}

}  // namespace kh
