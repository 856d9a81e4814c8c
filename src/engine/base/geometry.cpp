/*
 * Builds, inverts and measures the affine maps that carry drawing between spaces.
 */
#include "engine/base/geometry.h"

#include <limits>

namespace kh {

Affine Affine::placing(Vec2 position, float clockwiseDegrees, Vec2 scale) {
  // Without a turn the map is exact, with no rounding from sine and cosine.
  if (clockwiseDegrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float sine = std::sin(toRadians(clockwiseDegrees));
  const float cosine = std::cos(toRadians(clockwiseDegrees));
  // With y up, 90 degrees at scale 1 sends (1, 0) to (0, -1), which is clockwise.
  return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Affine Affine::inverse() const {
  const float determinant = a * d - b * c;
  if (determinant == 0) {
    // With all factors zero, the input no longer counts and every point lands on (kFar, kFar).
    constexpr float kFar = std::numeric_limits<float>::max();
    return {0, 0, 0, 0, kFar, kFar};
  }
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

Rect Affine::bounds(const Rect& box) const {
  const Vec2 corner = (*this)({box.x, box.y});
  // The mapped box is a parallelogram spanned by these two edges; their negative parts move the
  // low corner.
  const Vec2 across(a * box.width, b * box.width);
  const Vec2 up(c * box.height, d * box.height);
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

}  // namespace kh
