/*
 * Translates the drawing calls of a Box2D world into calls on a canvas. render() stores the canvas
 * and the transform, then asks the world to draw itself, and Box2D calls back into the Draw
 * methods. These pass on shapes in metres and leave the scaling to the stored transform. They need
 * a canvas set by render() and must not be called before it.
 */
#include "chapters/dinner/door_bell/lock/debug_renderer.h"

#include <array>
#include <vector>

#include "engine/render/canvas.h"

namespace kh {
namespace {

constexpr int kCircleSegments = 16;
constexpr float kAxisMetres = 0.4f;
constexpr float kFillStrength = 0.5f;

Vec2 toVec(const b2Vec2& point) { return {point.x, point.y}; }

std::vector<Vec2> toCorners(const b2Vec2* vertices, int32 count) {
  std::vector<Vec2> corners;
  std::transform(vertices, vertices + count, std::back_inserter(corners), toVec);
  return corners;
}

// Goes round the box, as a polygon needs: (0, 0) to (2, 1) gives (0, 0), (2, 0), (2, 1), (0, 1).
std::array<Vec2, 4> toCorners(const b2AABB& box) {
  const Vec2 low = toVec(box.lowerBound), high = toVec(box.upperBound);
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// The strength scales the colour parts along with the alpha, which gives premultiplied colour:
// pure red at 0.5 becomes 127, 0, 0, 127. Parts and strength must lie within 0 to 1 to fit a byte.
Color toColor(const b2Color& color, float strength = 1) {
  const auto level = [strength](float part) { return static_cast<std::uint8_t>(255 * part * strength); };
  return {level(color.r), level(color.g), level(color.b), level(1)};
}

}  // namespace

void DebugRenderer::render(b2World& world, Canvas& canvas, const Affine& toPixels) {
  canvas_ = &canvas;
  // Metres are scaled to the node's units first, and the node's own transform is applied to the
  // result.
  metresToPixels_ = toPixels * Affine::scaling({pixelsPerMetre_, pixelsPerMetre_});
  world.DebugDraw();
}

void DebugRenderer::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  canvas_->drawPolygon(toCorners(vertices, count), metresToPixels_, toColor(color));
}

// The outline follows the half-strength fill so that it stays visible on top of it.
void DebugRenderer::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  canvas_->fillPolygon(toCorners(vertices, count), metresToPixels_, toColor(color, kFillStrength));
  DrawPolygon(vertices, count, color);
}

void DebugRenderer::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
  canvas_->drawCircle(toVec(centre), radius, kCircleSegments, metresToPixels_, toColor(color));
}

void DebugRenderer::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
  canvas_->fillCircle(toVec(centre), radius, kCircleSegments, metresToPixels_, toColor(color, kFillStrength));
  DrawCircle(centre, radius, color);
  // The radius along the body's axis makes the rotation of a circle visible.
  DrawSegment(centre, centre + radius * axis, color);
}

void DebugRenderer::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
  canvas_->drawLine(toVec(from), toVec(to), metresToPixels_, toColor(color));
}

// The x axis is red and the y axis green, each 0.4 m long.
void DebugRenderer::DrawTransform(const b2Transform& transform) {
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void DebugRenderer::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
  // Dividing by the scale cancels the one in the transform: size 4 at 32 pixels per metre gives a
  // half side of 0.0625 m, so a square of 4 pixels.
  const b2Vec2 half = size / 2 / pixelsPerMetre_ * b2Vec2(1, 1);
  canvas_->fillPolygon(toCorners({point - half, point + half}), metresToPixels_, toColor(color));
}

void DebugRenderer::DrawAABB(const b2AABB& box, const b2Color& color) {
  canvas_->drawPolygon(toCorners(box), metresToPixels_, toColor(color));
}

}  // namespace kh
