#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace kh {

/// The player asked for something that cannot be done. Its text is one line that says what and where.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  EngineConfig engine;
  /// The class of the screen to open in place of the splash.
  std::string scene = {};
  /// The script to play in place of showing a window; "-" is standard input.
  std::string script = {};
};

/// The pack that the build puts beside the program.
std::filesystem::path defaultPackFolder();

/// Gives nothing after printing the help. Throws UsageError.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace kh
