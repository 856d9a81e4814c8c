#pragma once

#include <string_view>

namespace kh {

class Node;

/// For what must not happen again too soon. Unless `clock` is busy, keeps it busy for `seconds` and answers
/// true. Stopping the clock's actions ends the wait.
bool startCooldown(Node& clock, float seconds);

/// Plays the effect if that starts a cooldown, and says whether it did.
bool playUnlessBusy(Node& clock, std::string_view file, float seconds);

}  // namespace kh
