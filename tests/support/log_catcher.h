#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace kh {

/// Collects what is logged while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    observeLog([this](LogLevel level, std::string_view line) {
      const std::scoped_lock lock(mutex_);
      (level == LogLevel::Error ? errors_ : debugLines_).emplace_back(line);
    });
  }
  ~LogCatcher() { observeLog(nullptr); }

  /// Each gives the lines since it was last asked.
  std::vector<std::string> takeErrors() { return take(errors_); }
  std::vector<std::string> takeDebugLines() { return take(debugLines_); }

 private:
  std::vector<std::string> take(std::vector<std::string>& lines) {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines, {});
  }

  std::mutex mutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> debugLines_;
};

}  // namespace kh
