#pragma once

#include "support/playthrough.h"

/// What the two housework chapters ask alike, played by touches alone.
namespace kh {

/// Takes the tool of `icon` and holds it over its ghost, as the hint shows, until the tool is done and
/// back in the panel. `grip` is where the finger holds the tool, as a part of its picture.
void rubWhereTheGhostShows(Playthrough& play, std::string_view icon, Vec2 grip);

/// Whether any picture whose name begins with `prefix` can still be seen.
bool anyLeft(const Playthrough& play, std::string_view prefix);

}  // namespace kh
