#pragma once

#include <istream>
#include <stdexcept>
#include <string_view>

#include "host/player.h"

namespace kh {

/// A well-formed command did not succeed: an `until` ran out of time, a shot could not be saved.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays one line of a script. Throws UsageError or ScriptFailure.
void playLine(Player& player, std::string_view line);

/// Plays to the script's end or the game's. What it throws begins with `name` and the line's number.
void playScript(Player& player, std::istream& script, std::string_view name);

}  // namespace kh
