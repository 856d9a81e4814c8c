/*
 * Converts between UTF-8 and code points. Reading takes at least one byte per call, even from
 * malformed text, so a loop until the text is empty ends.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace kh {

char32_t takeLetter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t letter = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unfitting byte stays in `text`, since it may begin the next letter.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return letter;
}

std::string encodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // For U+20AC `trailing` is 2: the shift gives 0x3FE0, and the cast keeps 0xE0.
    const char32_t lengthMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
    text += static_cast<char>(lengthMark | letter >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace kh
