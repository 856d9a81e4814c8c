#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace kh {

enum class LogLevel { Debug, Error };

/// Writes one line to standard error, from any thread. Debug lines show with SPDLOG_LEVEL=debug.
void writeLog(LogLevel level, std::string_view line);

/// Hands every line, shown or not, to `watcher` as well, on the thread that logs it. Null ends that.
void observeLog(std::function<void(LogLevel, std::string_view)> watcher);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kh
