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

Skeleton& looping(Skeleton& figure, std::string_view animation, float scale) {
  figure.setScale(scale);
  figure.setAnimation(kActingTrack, animation, Loop::Yes);
  return figure;
}

void queueActs(Skeleton& figure, std::initializer_list<std::string_view> animations) {
  for (const std::string_view animation : animations) figure.addAnimation(kActingTrack, animation);
}

}  // namespace kh
