#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace kh {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// A point or an offset, y up. Takes any mix of number types, so layout tables need no casts.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box given by its lowest corner. Edges count as inside, so a box of size zero holds
/// one point; a box of negative size holds and meets nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
  constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
      : Rect(Vec2(left, bottom), Size(w, h)) {}

  static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool isVoid() const { return width < 0 || height < 0; }

  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const { return !intersection(other).isVoid(); }
  constexpr Rect intersection(const Rect& other) const {
    const Vec2 low(std::max(x, other.x), std::max(y, other.y));
    return {low, {std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y}};
  }
  /// The smallest box that holds both.
  constexpr Rect united(const Rect& other) const {
    const Vec2 low(std::min(x, other.x), std::min(y, other.y));
    return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static constexpr Affine scaling(Vec2 factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
  /// Scales, then turns by `clockwiseDegrees`, then moves to `position`.
  static Affine placing(Vec2 position, float clockwiseDegrees, Vec2 scale);

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The map that applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 origin = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  /// A map that flattens the plane has no inverse; it then sends every point out of all reach.
  Affine inverse() const;
  /// The smallest axis-aligned box round the mapped `box`.
  Rect bounds(const Rect& box) const;
};

}  // namespace kh
