#pragma once

#include "engine/scene/node.h"

namespace kh {

/// A node of the window's size that is placed by its origin but scales and turns about its anchor, at
/// first its centre.
class Layer : public Node {
 public:
  Layer();

  Affine toParentTransform() const override;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color);

  void draw(Canvas& canvas, const Affine& toPixels) const override;
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace kh
