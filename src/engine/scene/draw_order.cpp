/*
 * Flattens a tree of nodes into a list ordered for drawing or, reversed, from front to back. Both
 * lists use the same walk and the same sort, so what is drawn on top comes first in the reversed
 * one. Transforms and clips are worked out on the way down, as the sort by global z then separates
 * nodes from their parents.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace kh {
namespace {

// Calls `visitSelf` between the children of negative z and the others.
template <class VisitSelf, class VisitChild>
void inLocalOrder(const Node& node, VisitSelf visitSelf, VisitChild visitChild) {
  const auto children = node.children();
  // Relies on the children being sorted by z, as `Node::insertChild` keeps them. With children at
  // -1, 0 and 2, the first is visited, then the node, then the other two.
  auto child = children.begin();
  for (; child != children.end() && (*child)->z() < 0; ++child) visitChild(**child);
  visitSelf();
  for (; child != children.end(); ++child) visitChild(**child);
}

template <class Entry, class GlobalZ>
void sortByGlobalZ(std::vector<Entry>& entries, GlobalZ globalZ) {
  // The sort must be stable: nodes of equal global z keep the order of the tree. The check spares
  // the sort when no node has been raised or lowered out of that order.
  if (!std::ranges::is_sorted(entries, {}, globalZ)) std::ranges::stable_sort(entries, {}, globalZ);
}

void gatherShown(const Node& node, const Affine& outer, const std::optional<Rect>& clip,
                 std::vector<PlacedNode>& shown) {
  // Hiding cuts off the whole branch, while opacity 0 below leaves out just the node itself.
  if (!node.isVisible()) return;
  const Affine transform = outer * node.toParentTransform();
  std::optional<Rect> innerClip = clip;
  if (node.clipsChildren()) {
    const Rect box = transform.bounds(node.contentBox());
    innerClip = clip ? clip->intersection(box) : box;
  }
  inLocalOrder(
      node,
      [&] {
        // Takes the outer clip, not `innerClip`: a node that clips its children is not cut by its
        // own box.
        if (node.opacity() > 0) shown.push_back({&node, transform, clip});
      },
      [&](const Node& child) { gatherShown(child, transform, innerClip, shown); });
}

void gatherAll(Node& node, std::vector<Node*>& all) {
  inLocalOrder(
      node, [&] { all.push_back(&node); }, [&](Node& child) { gatherAll(child, all); });
}

}  // namespace

std::vector<PlacedNode> shownNodes(const Node& root, const Affine& outer) {
  std::vector<PlacedNode> shown;
  gatherShown(root, outer, std::nullopt, shown);
  sortByGlobalZ(shown, [](const PlacedNode& placed) { return placed.node->globalZ(); });
  return shown;
}

std::vector<Node*> nodesFrontToBack(Node& root) {
  std::vector<Node*> all;
  gatherAll(root, all);
  sortByGlobalZ(all, [](const Node* node) { return node->globalZ(); });
  std::ranges::reverse(all);
  return all;
}

void drawTree(Canvas& canvas, const Node& root, const Affine& toPixels) {
  for (const PlacedNode& placed : shownNodes(root, toPixels)) {
    // Set for each node, because neighbours in the list may come from different branches.
    canvas.clip(placed.clip);
    placed.node->draw(canvas, placed.transform);
  }
  canvas.clip(std::nullopt);
  canvas.flush();
}

}  // namespace kh
