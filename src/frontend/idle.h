#pragma once

#include <span>
#include <string_view>

#include "engine/skeleton/skeleton.h"

/// The idle randomisers: each is called in every step and keeps a character alive between its lines.
namespace kh {

/// Animation names, usually a constexpr array.
using IdleList = std::span<const std::string_view>;

/// When nothing waits on the acting track, queues a random entry of the list, then its entries 0, 1 and 0.
/// The list holds at least two.
void queueIdleAnimations(Skeleton& figure, IdleList list);

/// Plays "Character_<animation>.mp3", if there is such a file, along with the current animation. It takes
/// the figure's actions for its clock, and stops any others.
void voiceExpression(Skeleton& figure);

/// The popups' kind: when the figure runs no action, it plays a random entry, "Idle" and "Idle_EB", and is
/// busy for that long.
void fidget(Skeleton& figure, IdleList list);

/// Keeps `fidget` off a figure until its actions are stopped.
void markAsTalking(Skeleton& figure);

}  // namespace kh
