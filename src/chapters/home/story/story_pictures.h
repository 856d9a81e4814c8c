#pragma once

#include "runtime/screen.h"

/// The moving pictures of the opening story. Each fills an empty layer and then plays by itself.
namespace kh {

/// After 2 s Albert and Maria step in from either side, and a heart grows over them.
void stageFriendsAtCollege(Layer& picture);

/// Maria waves from the front door; after 2.5 s her parents drive off.
void stageParentsLeaving(Layer& picture);

/// Maria wonders aloud in the living room, and after 7.25 s thinks of Albert.
void stageMariaAlone(Layer& picture);

/// The first one, two or three stories side by side.
void stageCombinedPicture(Layer& picture, int stories);

/// Has `story` keep the large pictures of all but the first page ready.
void preloadLaterPages(Screen& story);

}  // namespace kh
