/*
 * Sends each line to a standard error logger first and then to one optional observer.
 */
#include "engine/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace kh {
namespace {

// Stays locked while the observer runs, so a watcher must neither log nor call observeLog.
std::mutex observerMutex;
std::function<void(LogLevel, std::string_view)> observer;

spdlog::logger& logger() {
  static const auto instance = [] {
    // Must come before the logger is made, which takes its level from those loaded here.
    spdlog::cfg::load_env_levels();
    auto made = spdlog::stderr_logger_mt("kindleheart");
    made->set_pattern("%n: %l: %v");
    return made;
  }();
  return *instance;
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
  logger().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::debug, line);
  const std::scoped_lock lock(observerMutex);
  if (observer) observer(level, line);
}

void observeLog(std::function<void(LogLevel, std::string_view)> watcher) {
  const std::scoped_lock lock(observerMutex);
  observer = std::move(watcher);
}

}  // namespace kh
