/*
 * Climbs from the node to the root, failing at the first hidden node or bounding box that excludes
 * the point.
 */
#include "engine/widget/reach.h"

#include "engine/scene/node.h"

namespace kh {

bool showsAt(const Node& node, Vec2 world) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (!at->isVisible()) return false;
    const bool bounds = at == &node || at->clipsChildren();
    if (bounds && !at->contentBox().contains(at->toLocal(world))) return false;
  }
  return true;
}

}  // namespace kh
