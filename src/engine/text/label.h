#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace kh {

/// A face, by asset file or by the name the system knows it under. If it cannot be had, the pack's
/// "Fallback.ttf" stands in.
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

/// UTF-8 text, anchored at its centre. Changing the text in every step is cheap.
class Label : public Node {
 public:
  Label(std::string_view text, TextStyle style);

  const std::string& text() const { return text_; }
  Label& setText(std::string_view text);
  /// Shows the first `bytes` of `text`, each letter where it will stand once all are there, so that a
  /// line being typed neither shrinks nor wraps anew. `text()` is then the part shown.
  Label& setPartialText(std::string_view text, std::size_t bytes);

  const TextStyle& style() const { return style_; }
  Label& setStyle(TextStyle style);

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace kh
