#pragma once

#include "engine/application.h"

namespace kh {

/// Runs the launched game in its window until the player closes it or the game ends.
void runInWindow(Application& application);

}  // namespace kh
