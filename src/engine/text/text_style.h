#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace kh {

/// A face, by asset file or by the name the system knows it under. A family the system lacks is looked for
/// among the assets as "<family>.ttf". For what still cannot be had, the pack's "Fallback.ttf" stands in.
struct Font {
  std::string name;
  bool isSystem = false;

  static Font file(std::string_view file) { return {std::string(file), false}; }
  static Font system(std::string_view family) { return {std::string(family), true}; }
};

enum class AlignX { Left, Centre, Right };
enum class AlignY { Top, Centre, Bottom };

struct TextStyle {
  Font font;
  /// The height of the em, in the label's units.
  float size = 20;
  /// Of the letters; the node's colour multiplies letters and outline alike.
  Color color = kWhite;
  /// The label's size, in which lines wrap at spaces. Without one the label is as large as its text.
  Size box = {};
  /// Whether text too large for the box is drawn smaller until it fits.
  bool shrinkToFit = false;
  AlignX alignX = AlignX::Left;
  AlignY alignY = AlignY::Top;
  bool bold = false;
  int outline = 0;
  Color outlineColor = kBlack;
};

}  // namespace kh
