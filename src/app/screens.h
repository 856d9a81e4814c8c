#pragma once

#include <string_view>

namespace kh {

/// Enters every screen of the game into the scene catalogue, in place of what it held.
void fillCatalogue();

/// Sets the globals that this screen takes over from the screens before it.
void prepareDirectStart(std::string_view className);

}  // namespace kh
