#pragma once

#include <span>
#include <string_view>

#include "engine/scene/sprite.h"

namespace kh {

/// A picture that only stands there.
struct Prop {
  std::string_view picture;
  Vec2 position;
  int z = 0;
};

/// Of those with one z, a later one lies in front.
void addProps(Node& parent, std::span<const Prop> props);

/// Adds the glittering `sky` and then, at its z, the `room` through whose windows it is seen. Returns the
/// sky.
Sprite& addRoomAtNight(Node& parent, std::string_view room, const Prop& sky);

}  // namespace kh
