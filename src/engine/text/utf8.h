#pragma once

#include <string>
#include <string_view>

namespace kh {

/// Takes the first letter off `text`, which must not be empty. A malformed one gives U+FFFD.
char32_t takeLetter(std::string_view& text);

std::string encodeUtf8(std::u32string_view letters);

}  // namespace kh
