#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// The opacity of a button or a thumbnail that cannot be used at the moment.
inline constexpr int kDimmed = 150;
/// The tints of one that is chosen, found or locked.
inline constexpr Color kGreyed{150, 150, 150};
inline constexpr Color kDarkGreyed{100, 100, 100};

/// Adds the tick that says "done" to a thumbnail, hidden.
Sprite& addTick(Node& thumbnail, Vec2 point, int z = 0);

}  // namespace kh
