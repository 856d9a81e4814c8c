#pragma once

#include "engine/scene/node.h"

namespace kh {

/// Covers `parent` with a backdrop, a spinner and the title in the language of `game.LanguageID`.
void AddLoadingScreen(Node& parent);
/// Harmless if there is none.
void RemoveLoadingScreen(Node& parent);

}  // namespace kh
