#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.h"

namespace kh {

/// The game advances in steps of this many seconds, whatever the display's rate.
inline constexpr double kStepSeconds = 1.0 / 60;

/// The actions and timers of one node. What is begun in one step first advances in the next, so it does
/// not matter which node began it. Any member may be called from inside a callback: entries are only
/// marked then, and swept out between callbacks.
class Schedule {
 public:
  Schedule() = default;
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;
  ~Schedule() { stopAllActions(); }

  void run(Node& target, ActionPtr action, int tag);
  void stopActions(int tag);
  void stopAllActions();
  int actionCount() const;
  bool hasAction(int tag) const;

  void setTimer(std::string_view key, double seconds, bool repeats, std::function<void()> callback);
  void cancelTimer(std::string_view key);
  void cancelAllTimers();
  bool hasTimer(std::string_view key) const;

  void advanceActions(std::uint64_t step);
  void advanceTimers(std::uint64_t step);

 private:
  struct Run {
    ActionPtr action;
    int tag;
    std::uint64_t begunIn;
    double elapsed = 0;
    bool live = true;
  };
  struct Timer {
    std::string key;
    std::function<void()> callback;
    double interval;
    bool repeats;
    std::uint64_t begunIn;
    double elapsed = 0;
    bool live = true;
  };

  void stop(std::size_t index);

  std::vector<Run> runs_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace kh
