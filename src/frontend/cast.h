#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace kh {

/// The track on which characters talk, gesture and idle.
inline constexpr int kActingTrack = 1;

/// The figure of the files `name`.json and `name`.atlas, with its feet at `feet` and no animation set.
Skeleton& addFigure(Node& parent, std::string_view name, Vec2 feet, int z = 0);
/// The standing Maria and Albert of most scenes.
Skeleton& addMaria(Node& parent, Vec2 feet, int z = 0);
Skeleton& addAlbert(Node& parent, Vec2 feet, int z = 0);

/// Sets the first animation on the acting track and queues the others. Only the last can loop.
void perform(Skeleton& figure, std::initializer_list<std::string_view> animations, Loop last = Loop::No);

/// Scales a new figure and has it loop `animation`.
Skeleton& looping(Skeleton& figure, std::string_view animation, float scale = 1);

/// Queues each of `animations` once, to follow what the figure is doing.
void queueActs(Skeleton& figure, std::initializer_list<std::string_view> animations);

/// Ends what the figure is doing: its actions and all its animations.
void interrupt(Skeleton& figure);
/// Has the figure count as busy for as long as one round of `animations` takes.
void keepBusyFor(Skeleton& figure, std::initializer_list<std::string_view> animations);

/// Lays a shadow under the figure, `offset` from its feet, and returns the shadow.
Sprite& addShadow(Skeleton& figure, Vec2 offset = {});

}  // namespace kh
