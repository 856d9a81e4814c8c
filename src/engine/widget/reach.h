#pragma once

#include "engine/base/geometry.h"

namespace kh {

class Node;

/// Whether a point of the world lies on the node's content where that shows: neither the node nor an
/// ancestor is hidden, and no ancestor clips the point away.
bool showsAt(const Node& node, Vec2 world);

}  // namespace kh
