#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"

namespace kh {

/// A colour to calculate with: 1 is a full channel, and any value is allowed on the way.
struct Shade {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Shade operator+(Shade other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Shade operator-(Shade other) const { return *this + other * -1; }
  constexpr Shade operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

  /// The nearest colour, multiplied by `tint`.
  Color tinted(Color tint) const {
    const auto channel = [](float level, std::uint8_t full) {
      return static_cast<std::uint8_t>(
          std::lround(std::min(1.f, std::max(0.f, level)) * static_cast<float>(full)));
    };
    return {channel(r, tint.r), channel(g, tint.g), channel(b, tint.b), channel(a, tint.a)};
  }
};

constexpr Shade lerp(Shade from, Shade to, float t) { return from * (1 - t) + to * t; }

}  // namespace kh
