#include "frontend/flourishes.h"

namespace kh {

ActionPtr sway(float seconds, float degrees) {
  return forever(sequence(rotateTo(seconds, degrees), rotateTo(seconds, -degrees)));
}

ActionPtr wobbleIn(float delaySeconds, float fromScale) {
  constexpr float kSwing = 0.27f;
  return sequence(delay(delaySeconds), scaleTo(0, fromScale), scaleTo(kSwing, 0.9f), scaleTo(kSwing, 1.1f),
                  scaleTo(kSwing, 1));
}

}  // namespace kh
