#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/pose.h"
#include "engine/skeleton/track.h"

namespace kh {

/// Plays the tracks of one skeleton. Time only moves the clocks; the pose is worked out when asked for.
class Animator {
 public:
  static constexpr int kTrackCount = 2;

  /// `data` must outlive the animator.
  explicit Animator(const SkeletonData& data);

  const AnimationTrack& track(int index) const { return tracks_[index]; }
  void clear(int index);
  void append(int index, const SkeletonData::Animation& animation, Loop loop);
  void advance(float seconds);

  /// Changes the pose that animations start from.
  void setSlotAlpha(int slot, float alpha);
  void resetSlots();

  const SkeletonPose& pose();
  /// Maps the bone's space to the node's in the current pose.
  const Affine& boneToNode(int bone);

 private:
  template <class Change>
  void blendOver(Change change);
  void refresh();

  const SkeletonData& data_;
  std::array<AnimationTrack, kTrackCount> tracks_;
  SkeletonPose rest_;
  SkeletonPose pose_;
  std::vector<Affine> boneToNode_;
  SkeletonPose jump_;  // What the last change would have made the pose jump by.
  float blendLeft_ = 0;
  bool hasPlayed_ = false;
  bool stale_ = true;
};

}  // namespace kh
