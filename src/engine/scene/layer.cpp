/*
 * Layers take the director's design size when they are made, so a later `setWinSize` does not
 * resize them.
 */
#include "engine/scene/layer.h"

#include <array>

#include "engine/render/canvas.h"
#include "engine/scene/director.h"

namespace kh {

Layer::Layer() { setSize(director().winSize()).setAnchor({0.5f, 0.5f}); }

Affine Layer::toParentTransform() const {
  // Cancels the anchor's shift in `Node::toParentTransform`. At 800 by 600 with a central anchor
  // it adds (400, 300), so an unscaled layer at (0, 0) covers 0 to 800 across.
  return Affine::translation({anchor().x * size().width, anchor().y * size().height}) *
         Node::toParentTransform();
}

// The alpha is passed on separately because `setColor` ignores it.
ColorLayer::ColorLayer(Color color) { setColor(color).setOpacity(color.a); }

void ColorLayer::draw(Canvas& canvas, const Affine& toPixels) const {
  const auto [width, height] = size();
  canvas.fillPolygon(std::array<Vec2, 4>{{{0, 0}, {width, 0}, {width, height}, {0, height}}}, toPixels,
                     tint());
}

}  // namespace kh
