#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kh {

/// Threads that decode pictures and sounds off the frame. Jobs not yet begun at destruction are dropped.
class Workers {
 public:
  explicit Workers(unsigned count);

  void submit(std::function<void()> job);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;
};

}  // namespace kh
