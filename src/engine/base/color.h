#pragma once

#include <cstdint>

namespace kh {

/// Red, green, blue and straight alpha, in the order they have in memory in an Image.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Each channel of `color` times `factor` / 255, rounded.
constexpr Color modulate(Color color, Color factor) {
  const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {times(color.r, factor.r), times(color.g, factor.g), times(color.b, factor.b),
          times(color.a, factor.a)};
}

constexpr Color premultiplied(Color color) { return modulate(color, {color.a, color.a, color.a, 255}); }

}  // namespace kh
