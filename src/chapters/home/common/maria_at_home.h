#pragma once

#include <span>
#include <string_view>

#include "frontend/cast.h"

namespace kh {

/// Maria on her shadow, hidden until play starts.
Skeleton& addMariaAtHome(Node& scene, Vec2 feet, int z);

}  // namespace kh
