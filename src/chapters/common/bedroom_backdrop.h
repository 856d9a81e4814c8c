#pragma once

#include <string_view>

namespace kh {

class Node;

/// Adds Maria's bedroom at `z`: the glittering sky, `room` with its window, and the twinkle of its lights.
void addBedroomBackdrop(Node& parent, std::string_view room = "Ph3_BG.png", int z = 0);

}  // namespace kh
