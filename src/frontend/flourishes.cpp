/*
 * Puts together short scale, turn and picture actions; the caller runs them on its own node,
 * except in addFlipBook, which makes the sprite and starts it.
 */
#include "frontend/flourishes.h"

#include "runtime/factories.h"

namespace kh {

ActionPtr pulse(float secondsEachWay, float scale) {
  // The second half goes to scale 1, not to the scale the node had before.
  return sequence(scaleTo(secondsEachWay, scale), scaleTo(secondsEachWay, 1));
}

ActionPtr sway(float seconds, float degrees) {
  return forever(sequence(rotateTo(seconds, degrees), rotateTo(seconds, -degrees)));
}

ActionPtr wobbleIn(float delaySeconds, float fromScale) {
  constexpr float kSwing = 0.27f;
  return sequence(delay(delaySeconds), scaleTo(0, fromScale), scaleTo(kSwing, 0.9f), scaleTo(kSwing, 1.1f),
                  scaleTo(kSwing, 1));
}

Sprite& addFlipBook(Node& parent, std::string_view pattern, int frames, float secondsEach, Vec2 point,
                    int z) {
  // `frames` must be at least 1, because the first picture also dresses the new sprite.
  const auto pictures = numberedPictures(pattern, frames);
  Sprite& sprite = createSprite(parent, pictures.front(), point, z);
  sprite.run(forever(animate(pictures, secondsEach)));
  return sprite;
}

}  // namespace kh
