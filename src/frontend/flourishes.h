#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/action/actions.h"
#include "frontend/cast.h"

/// The small motions that keep the title screen, the map, the story and their popups alive.
namespace kh {

/// Forever: turns to `degrees` in `seconds`, then as far the other way.
ActionPtr sway(float seconds, float degrees);

/// After the delay, jumps to `fromScale` and wobbles down to scale 1 in 0.81 s.
ActionPtr wobbleIn(float delaySeconds, float fromScale);

/// Scales a new figure and has it loop `animation`.
Skeleton& looping(Skeleton& figure, std::string_view animation, float scale = 1);

/// Queues each of `animations` once, to follow what the figure is doing.
void queueActs(Skeleton& figure, std::initializer_list<std::string_view> animations);

}  // namespace kh
