#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/actions.h"
#include "engine/skeleton/skeleton.h"

/// The small motions that keep the title screen, the map, the story and their popups alive.
namespace kh {

/// The skeleton track on which figures act.
inline constexpr int kActingTrack = 1;

/// Forever: turns to `degrees` in `seconds`, then as far the other way.
ActionPtr sway(float seconds, float degrees);

/// After the delay, jumps to `fromScale` and wobbles down to scale 1 in 0.81 s.
ActionPtr wobbleIn(float delaySeconds, float fromScale);

/// The pictures 1 to `count` of a name with one "%d" in it, for `animate`.
std::vector<std::string> numberedPictures(std::string_view pattern, int count);

/// A figure from the files `name`.json and `name`.atlas, looping `animation`.
Skeleton& addFigure(Node& parent, std::string_view name, std::string_view animation, Vec2 feet, float scale,
                    int z);

/// Queues each of `animations` once, to follow what the figure is doing.
void queueActs(Skeleton& figure, std::initializer_list<std::string_view> animations);

}  // namespace kh
