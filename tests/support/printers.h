/*
 * Overloads that GoogleTest finds through the namespace of the values, so failed checks show
 * readable coordinates, sizes and colours.
 */
#pragma once

#include <ostream>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// How GoogleTest shows the engine's values.
namespace kh {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(Size size, std::ostream* out) { *out << size.width << 'x' << size.height; }

// The unary plus turns a byte into an int, which prints as a number, not a character.
inline void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace kh
