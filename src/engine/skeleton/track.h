#pragma once

#include <vector>

#include "engine/base/loop.h"
#include "engine/skeleton/skeleton_data.h"

namespace kh {

/// The animation that plays, its clock and those that wait behind it.
class AnimationTrack {
 public:
  /// Null if nothing plays.
  const SkeletonData::Animation* current() const {
    return queue_.empty() ? nullptr : queue_.front().animation;
  }
  /// Seconds into the current animation's round.
  float time() const { return time_; }
  bool hasQueued() const { return queue_.size() > 1; }

  void append(const SkeletonData::Animation& animation, Loop loop) { queue_.push_back({&animation, loop}); }
  void clear();

  /// With nothing queued, a loop starts over and any other animation holds its end.
  void advance(float seconds);
  /// Whether the current round is over and another animation waits.
  bool isNextDue() const { return hasQueued() && time_ >= current()->duration; }
  /// Goes on to the animation that is due, which gets the time left over.
  void startNext();

 private:
  struct Entry {
    const SkeletonData::Animation* animation;
    Loop loop;
  };

  std::vector<Entry> queue_;
  float time_ = 0;
};

}  // namespace kh
