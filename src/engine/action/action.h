#pragma once

#include <memory>

namespace kh {

class Node;

/// Times this close count as equal, so that sixty steps make a second in spite of rounding.
inline constexpr double kTimeTolerance = 1e-5;

/// Something that happens to a node over time. The stock ones are made by the functions of actions.h.
class Action {
 public:
  /// A negative duration counts as none; an infinite one never ends.
  explicit Action(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  virtual ~Action() = default;

  double duration() const { return duration_; }
  bool isRunning() const { return running_; }

  /// Begins a run on `target`; a repeated action begins many.
  void start(Node& target);
  /// Shows the state `seconds` after the start. An ease may ask for times a little outside the duration.
  void seek(double seconds) {
    if (running_) onSeek(seconds);
  }
  /// Ends the run, early or on time. Harmless when there is none.
  void stop();

 protected:
  Node& target() const { return *target_; }

  virtual void onStart() {}
  virtual void onSeek(double /*seconds*/) {}
  virtual void onStop() {}

 private:
  double duration_;
  Node* target_ = nullptr;
  bool running_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that takes no time and does its work once in each run, when time reaches it.
class InstantAction : public Action {
 public:
  InstantAction() : Action(0) {}

 protected:
  virtual void perform() = 0;

 private:
  void onSeek(double seconds) final;
};

}  // namespace kh
