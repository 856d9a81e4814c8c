#pragma once

#include "engine/scene/node.h"

namespace kh {

/// Adds, at z 1, three pools of light that change colour and wander over the floor round (300, 115)
/// plus `offset`.
void addDanceFloorLights(Node& screen, Vec2 offset = {});

}  // namespace kh
