#pragma once

#include "engine/scene/sprite.h"

namespace kh {

/// Hangs the fuse box with its handle on the hall's wall, and returns the box.
Sprite& addFuseBox(Node& hall, int z);

}  // namespace kh
