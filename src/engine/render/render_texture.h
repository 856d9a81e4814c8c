#pragma once

#include <span>

#include "engine/render/image.h"
#include "engine/scene/sprite.h"

namespace kh {

/// A sprite whose picture is painted by drawing nodes into it. It starts transparent.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(Size size);

  void clear();
  /// Draws `node` and its children at once, as if the texture's lower left corner were its parent's origin.
  void paint(const Node& node);
  /// Paints `brush` once at each point. With Blend::Erase on the brush this rubs the picture out.
  void stamp(Node& brush, std::span<const Vec2> points);

  Image readPixels() const;
};

}  // namespace kh
