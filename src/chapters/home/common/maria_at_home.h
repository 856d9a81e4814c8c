#pragma once

#include "engine/skeleton/skeleton.h"

namespace kh {

/// Maria on her shadow, hidden until play starts.
Skeleton& addMariaAtHome(Node& scene, Vec2 feet, int z);

}  // namespace kh
