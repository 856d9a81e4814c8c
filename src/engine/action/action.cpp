/*
 * Keeps an action's run state, so that `onStop` fires once for each run.
 */
#include "engine/action/action.h"

namespace kh {

void Action::start(Node& target) {
  target_ = &target;
  running_ = true;
  onStart();
}

void Action::stop() {
  if (!running_) return;
  running_ = false;
  onStop();
}

void InstantAction::onSeek(double /*seconds*/) {
  // Stopping first makes later seeks in the same run do nothing.
  stop();
  perform();
}

}  // namespace kh
