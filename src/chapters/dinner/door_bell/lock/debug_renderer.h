#pragma once

#include <box2d/box2d.h>

#include <string_view>

#include "engine/base/geometry.h"

namespace kh {

class Canvas;

/// Draws what Box2D shows of a world, in hairlines.
class DebugRenderer : public b2Draw {
 public:
  explicit DebugRenderer(float pixelsPerMetre) : pixelsPerMetre_(pixelsPerMetre) {}

  /// Draws `world`, whose debug draw this must be, in the space of a node.
  void render(b2World& world, Canvas& canvas, const Affine& toPixels);

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
  void DrawTransform(const b2Transform& transform) override;
  /// `size` is in pixels.
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
  void DrawAABB(const b2AABB& box, const b2Color& color);
  /// Draws nothing.
  void DrawString(int /*x*/, int /*y*/, std::string_view /*text*/) {}

 private:
  float pixelsPerMetre_;
  // Good while `render` runs.
  Canvas* canvas_ = nullptr;
  Affine metresToPixels_;
};

}  // namespace kh
