/*
 * Moves a node's actions and timers on by one fixed step per call. New entries are stamped with
 * the director's step number, and the advance functions pass over those stamped with the step they
 * are given. Stopping or cancelling clears `live`, and the advance functions erase such entries
 * after their loops, so indices stay valid while callbacks run.
 */
#include "engine/action/schedule.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace kh {

void Schedule::run(Node& target, ActionPtr action, int tag) {
  // Taken before the pointer moves into the list. The action is listed before it starts, so code
  // run by the start already finds it there.
  Action& starting = *action;
  runs_.push_back({std::move(action), tag, director().stepCount()});
  starting.start(target);
}

void Schedule::stop(std::size_t index) {
  runs_[index].live = false;
  runs_[index].action->stop();
}

void Schedule::stopActions(int tag) {
  // The count is fixed first, so an action begun while others are being stopped is spared.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i].tag == tag) stop(i);
  }
}

void Schedule::stopAllActions() {
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) stop(i);
}

int Schedule::actionCount() const { return static_cast<int>(std::ranges::count(runs_, true, &Run::live)); }

bool Schedule::hasAction(int tag) const {
  return std::ranges::any_of(runs_, [tag](const Run& run) { return run.live && run.tag == tag; });
}

void Schedule::advanceActions(std::uint64_t step) {
  // By index: a callback may add to the list.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (!runs_[i].live || runs_[i].begunIn == step) continue;
    Action& action = *runs_[i].action;
    // `elapsed` is copied and the entry is looked up by index again later, because the seek may
    // grow `runs_` and move its entries. The action itself stays in place.
    const double elapsed = runs_[i].elapsed += kStepSeconds;
    const bool ends = elapsed >= action.duration() - kTimeTolerance;
    action.seek(ends ? action.duration() : elapsed);
    if (ends) stop(i);
  }
  std::erase_if(runs_, [](const Run& run) { return !run.live; });
}

void Schedule::setTimer(std::string_view key, double seconds, bool repeats, std::function<void()> callback) {
  Timer timer{std::string(key), std::move(callback), seconds, repeats, director().stepCount()};
  // Cancelling comes before adding, so a key has one live timer and the new one is not cancelled.
  cancelTimer(key);
  timers_.push_back(std::make_unique<Timer>(std::move(timer)));
}

void Schedule::cancelTimer(std::string_view key) {
  for (const auto& timer : timers_) {
    if (timer->key == key) timer->live = false;
  }
}

void Schedule::cancelAllTimers() {
  for (const auto& timer : timers_) timer->live = false;
}

bool Schedule::hasTimer(std::string_view key) const {
  return std::ranges::any_of(timers_, [key](const auto& timer) { return timer->live && timer->key == key; });
}

void Schedule::advanceTimers(std::uint64_t step) {
  // NOLINTNEXTLINE(modernize-loop-convert): a callback may add to the list.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    if (!timer.live || timer.begunIn == step) continue;
    timer.elapsed += kStepSeconds;
    if (timer.elapsed < timer.interval - kTimeTolerance) continue;
    // The remainder is kept so that repeats do not drift: an interval of 0.04 s fires after 3
    // steps, then after 2 more.
    timer.elapsed -= timer.interval;
    // Set before the callback, which may cancel this very timer; setting it afterwards would
    // revive it.
    timer.live = timer.repeats;
    timer.callback();
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->live; });
}

}  // namespace kh
