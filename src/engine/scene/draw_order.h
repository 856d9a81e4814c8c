#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace kh {

/// A shown node with what its ancestors do to it.
struct PlacedNode {
  const Node* node;
  Affine transform;
  std::optional<Rect> clip;
};

/// The nodes from `root` down that are neither hidden nor fully transparent, back to front.
/// `outer` maps the space of the root's parent to the space wanted.
std::vector<PlacedNode> shownNodes(const Node& root, const Affine& outer);

/// All nodes from `root` down, hidden ones too, front to back.
std::vector<Node*> nodesFrontToBack(Node& root);

void drawTree(Canvas& canvas, const Node& root, const Affine& toPixels);

}  // namespace kh
