/*
 * Hands each event to at most one watcher, without a lock, and drops it when there is none.
 */
#include "engine/base/trace.h"

namespace kh {
namespace {

std::function<void(std::string_view, std::string_view)> observer;

}  // namespace

void trace(std::string_view kind, std::string_view detail) {
  if (observer) observer(kind, detail);
}

void observeTrace(std::function<void(std::string_view, std::string_view)> watcher) {
  observer = std::move(watcher);
}

}  // namespace kh
