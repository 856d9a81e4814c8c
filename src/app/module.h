#pragma once

#include <string_view>

#include "engine/application.h"

namespace kh {

/// The start-up hook: fills the scene catalogue and makes the game's application object, in place of any
/// earlier one.
Application& startModule();

/// After launch: opens the screen of that class in place of the splash, with the state that the flow
/// would have given it. False if there is no such screen.
bool startAtScreen(std::string_view className);

}  // namespace kh
