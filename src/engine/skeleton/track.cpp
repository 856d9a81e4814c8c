/*
 * Runs the clock of the animation at the front of a queue and drops that entry when the next takes
 * over.
 */
#include "engine/skeleton/track.h"

namespace kh {

void AnimationTrack::clear() {
  queue_.clear();
  time_ = 0;
}

void AnimationTrack::advance(float seconds) {
  if (queue_.empty()) return;
  time_ += seconds;
  const float duration = current()->duration;
  // While another waits, the clock may overrun so that `startNext` can pass the surplus on: 1.25 s
  // into a 1 s animation leaves 0.25 s.
  if (hasQueued() || time_ < duration) return;
  // A duration of 0 must not reach `fmod`, which would give NaN.
  time_ = queue_.front().loop == Loop::Yes && duration > 0 ? std::fmod(time_, duration) : duration;
}

void AnimationTrack::startNext() {
  const float leftOver = time_ - current()->duration;
  queue_.erase(queue_.begin());
  time_ = 0;
  advance(leftOver);
}

}  // namespace kh
