#pragma once

#include "engine/scene/node.h"

namespace kh {

/// Adds all that lives on the level map but takes no taps: a small Maria and Albert at each place, and the
/// things that bob, blink and hop about them.
void addTownLife(Node& map);

}  // namespace kh
