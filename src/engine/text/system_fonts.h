#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kh {

/// Starts listing the machine's fonts off the frame, once for the process.
void preloadSystemFonts();

/// The file of the family's plainest style, if the machine has that very family: a look-alike does not
/// count. Waits for the list.
std::optional<std::string> findSystemFont(std::string_view family);

}  // namespace kh
