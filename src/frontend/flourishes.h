#pragma once

#include "engine/action/actions.h"
#include "frontend/cast.h"

/// The small motions that keep the title screen, the map, the story and their popups alive.
namespace kh {

/// Forever: turns to `degrees` in `seconds`, then as far the other way.
ActionPtr sway(float seconds, float degrees);

/// After the delay, jumps to `fromScale` and wobbles down to scale 1 in 0.81 s.
ActionPtr wobbleIn(float delaySeconds, float fromScale);

}  // namespace kh
