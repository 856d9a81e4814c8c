#pragma once

#include "engine/scene/node.h"

namespace kh {

/// The z of someone indoors, who shows through the porch's windows.
inline constexpr int kBehindTheWindowsZ = -2;

/// The front of Maria's house, at z 0 and below. It fills the screen.
void addPorch(Node& parent);
/// Its pictures that are slow to decode.
inline constexpr std::string_view kLargePorchPictures[] = {"RTB_Outside_BG.png", "RTB_Outside_Plant.png"};

}  // namespace kh
