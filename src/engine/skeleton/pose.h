#pragma once

#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace kh {

/// All that animations change in a skeleton, by the indices of its data.
struct SkeletonPose {
  /// The setup pose.
  explicit SkeletonPose(const SkeletonData& data);

  /// Overrides what `animation` keys with its values at `time`.
  void apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time);

  /// Turns the placements and shades into their differences from `other`, turning the shorter way.
  void subtract(const SkeletonPose& other);
  /// Adds a share of such differences.
  void add(const SkeletonPose& difference, float share);

  std::vector<Placement> bones;
  std::vector<int> attachments;
  std::vector<Shade> shades;
  /// The slots, back to front.
  std::vector<int> drawOrder;
};

}  // namespace kh
