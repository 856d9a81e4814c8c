#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace kh {

class Typeface;

struct PlacedLetter {
  char32_t letter;
  /// On the baseline, from the lower left corner of the text's box.
  Vec2 pen;
  /// How many bytes of the text it takes to reach the end of this letter.
  std::size_t bytes;
};

struct TextLayout {
  /// In the order of the text, without spaces and line breaks.
  std::vector<PlacedLetter> letters;
  Size size;
  /// The style's size, or less if the text was shrunk.
  float em = 0;
  /// How far letters are to be grown on every side to look bold.
  float weight = 0;
};

/// Breaks, wraps, shrinks and aligns. A word wider than the box is split, unless shrinking makes it fit.
TextLayout layOutText(std::string_view text, const TextStyle& style, Typeface& face);

}  // namespace kh
