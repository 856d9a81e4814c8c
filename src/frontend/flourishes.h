#pragma once

#include <string_view>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"

/// The small motions that keep screens alive.
namespace kh {

/// Once from scale 1 to `scale` and back: a swell, or below 1 a dip.
ActionPtr pulse(float secondsEachWay, float scale);

/// Forever: turns to `degrees` in `seconds`, then as far the other way.
ActionPtr sway(float seconds, float degrees);

/// After the delay, jumps to `fromScale` and wobbles down to scale 1 in 0.81 s.
ActionPtr wobbleIn(float delaySeconds, float fromScale);

/// A sprite that shows the pictures 1 to `frames` of `pattern` in turn, for ever.
Sprite& addFlipBook(Node& parent, std::string_view pattern, int frames, float secondsEach, Vec2 point,
                    int z = 0);

}  // namespace kh
