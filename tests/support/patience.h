#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace kh {

/// Tries `attempt` every `pause` until it answers true, for `seconds` of the clock at most; for what another
/// process does in its own time.
inline bool keepTrying(double seconds, std::chrono::milliseconds pause,
                       const std::function<bool()>& attempt) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (attempt()) return true;
    std::this_thread::sleep_for(pause);
  }
  return attempt();
}

}  // namespace kh
