#pragma once

#include <functional>
#include <string_view>

namespace kh {

/// Tells whoever watches of something the game did to the world outside: a "sound", a "setting", a
/// "java" call. Frame thread only.
void trace(std::string_view kind, std::string_view detail);

/// Makes `watcher` the one watcher. Null ends that.
void observeTrace(std::function<void(std::string_view kind, std::string_view detail)> watcher);

}  // namespace kh
