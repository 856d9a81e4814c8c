#pragma once

#include "engine/scene/node.h"

/// Layouts are written in design units, on a board of 1024 x 768 (768 x 1024 in portrait).
namespace kh {

inline constexpr Size kLandscapeBoard{1024, 768};
inline constexpr Size kPortraitBoard{768, 1024};

/// A point on that board, y up.
using DesignPosition = Vec2;

/// The window in scene units; after launch that is the board.
Size winSize();
Vec2 winCentre();

/// Scene units to a design unit: across, up, and the mean of the two. All are 1 after launch.
float POSX();
float POSY();
float POSXY();
/// (POSX, POSY), the scale at which a picture fills its design size.
Vec2 designScale();

/// How far things at the edge of a story picture or a close-up stand out in the wide layout; else 0.
float wideMargin();

/// Where a node waits that is out of sight and out of reach for the moment.
inline constexpr DesignPosition OffscreenPosition{100000, 100000};

inline Node& park(Node& node) { return node.setPosition(OffscreenPosition); }
inline bool isParked(const Node& node) { return node.position() == OffscreenPosition; }

}  // namespace kh
