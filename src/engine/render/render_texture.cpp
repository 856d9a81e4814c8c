/*
 * Paints into the sprite's own texture through the shared canvas: each operation runs inside
 * paintInto, which redirects the drawing and then restores the previous target.
 */
#include "engine/render/render_texture.h"

#include "engine/render/texture.h"
#include "engine/scene/draw_order.h"

namespace kh {

RenderTexture::RenderTexture(Size size) : Sprite(std::make_shared<Texture>(size)) {}

void RenderTexture::clear() {
  canvas().paintInto(*texture(), [](const Affine&) { canvas().clear(kTransparent); });
}

void RenderTexture::paint(const Node& node) {
  canvas().paintInto(*texture(), [&node](const Affine& toPixels) { drawTree(canvas(), node, toPixels); });
}

void RenderTexture::stamp(Node& brush, std::span<const Vec2> points) {
  // One paintInto spans all points, so the target changes just once per call. The brush is left at
  // the last point.
  canvas().paintInto(*texture(), [&](const Affine& toPixels) {
    for (const Vec2 point : points) drawTree(canvas(), brush.setPosition(point), toPixels);
  });
}

Image RenderTexture::readPixels() const {
  Image image;
  // The canvas reads its current target, so the reading must happen inside paintInto.
  canvas().paintInto(*texture(), [&image](const Affine&) { image = canvas().readPixels(); });
  return image;
}

}  // namespace kh
