#pragma once

#include <span>
#include <string_view>

#include "frontend/cast.h"

namespace kh {

/// Maria on her shadow, hidden until play starts.
Skeleton& addMariaAtHome(Node& scene, Vec2 feet, int z);

struct Praise {
  std::string_view animation;
  std::string_view voice;
};

/// About one time in five, Maria acts and speaks one of `praises`.
void praiseNowAndThen(Skeleton& maria, std::span<const Praise> praises);

}  // namespace kh
