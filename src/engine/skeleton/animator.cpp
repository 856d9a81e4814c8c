/*
 * Works out a skeleton's pose from the rest pose, the tracks in order and the fading remainder of
 * the last jump. Changes only mark the result stale; `refresh` rebuilds it when `pose` or
 * `boneToNode` is next called.
 */
#include "engine/skeleton/animator.h"

namespace kh {
namespace {

constexpr float kBlendSeconds = 0.15f;

// Maps 0 to 0 and 1 to 1 with no slope at either end, so a blend starts and stops softly.
float smoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Animator::Animator(const SkeletonData& data)
    : data_(data), rest_(data), pose_(rest_), boneToNode_(data.bones.size()), jump_(rest_) {}

// The jump that a change causes is added back and faded out. Unlike a fade from a frozen pose, this
// leaves the bones that the change does not touch moving as they were.
template <class Change>
void Animator::blendOver(Change change) {
  if (hasPlayed_) jump_ = pose();
  change();
  stale_ = true;
  if (!hasPlayed_) return;
  // Turns the old blend off so that `pose` gives the bare new pose. A value of 30 before and 10
  // after leaves a jump of 20: adding it in full shows 30 at first, and half way through the blend
  // 20.
  blendLeft_ = 0;
  jump_.subtract(pose());
  blendLeft_ = kBlendSeconds;
  stale_ = true;
}

void Animator::clear(int index) {
  if (tracks_[index].current()) blendOver([&] { tracks_[index].clear(); });
}

void Animator::append(int index, const SkeletonData::Animation& animation, Loop loop) {
  const auto enqueue = [&] { tracks_[index].append(animation, loop); };
  // Queueing behind a playing animation does not alter the pose yet; `advance` blends when the
  // next one starts.
  if (tracks_[index].current()) {
    enqueue();
  } else {
    blendOver(enqueue);
  }
}

void Animator::advance(float seconds) {
  hasPlayed_ = true;
  stale_ = true;
  blendLeft_ = std::max(0.f, blendLeft_ - seconds);
  for (AnimationTrack& track : tracks_) track.advance(seconds);
  // A second loop, because `blendOver` reads the pose of both tracks and their clocks must stand
  // at the same moment. The old blend has been counted down by now, so a new one starts at its
  // full length.
  for (AnimationTrack& track : tracks_) {
    while (track.isNextDue()) blendOver([&] { track.startNext(); });
  }
}

void Animator::setSlotAlpha(int slot, float alpha) {
  rest_.shades[slot].a = alpha;
  // Otherwise a running blend would still add its remainder to the alpha just set.
  jump_.shades[slot].a = 0;
  stale_ = true;
}

void Animator::resetSlots() {
  rest_ = SkeletonPose(data_);
  stale_ = true;
}

const SkeletonPose& Animator::pose() {
  refresh();
  return pose_;
}

const Affine& Animator::boneToNode(int bone) {
  refresh();
  return boneToNode_[bone];
}

void Animator::refresh() {
  if (!stale_) return;
  stale_ = false;
  pose_ = rest_;
  for (const AnimationTrack& track : tracks_) {
    if (track.current()) pose_.apply(data_, *track.current(), track.time());
  }
  // The weight is 1 right after a change and falls to 0 as the time left runs out.
  if (blendLeft_ > 0) pose_.add(jump_, smoothStep(blendLeft_ / kBlendSeconds));

  const Affine root = Affine::scaling({data_.scale, data_.scale});
  // Needs each parent to come before its children in `data_.bones`, as its matrix is read from
  // this same pass.
  for (std::size_t i = 0; i < boneToNode_.size(); ++i) {
    const int parent = data_.bones[i].parent;
    boneToNode_[i] = (parent == kNoIndex ? root : boneToNode_[parent]) * pose_.bones[i].toParent();
  }
}

}  // namespace kh
