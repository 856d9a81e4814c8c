/*
 * Works out how a skeleton stands at a given time. Values are looked up on timelines, blended
 * along the curve of the earlier key and written over a pose that began as the setup pose.
 * Animations applied one after another override each other just in what they key. A pose can also
 * be turned into a difference, of which a share is then added to another pose. Poses and data are
 * matched by index without a check, so they must belong to the same skeleton.
 */
#include "engine/skeleton/pose.h"

#include <optional>

namespace kh {
namespace {

// One coordinate of a cubic curve from 0 to 1, given its two middle control points. With 0.25,
// 0.75 and t = 0.5 it is 0.375 + 0.125 = 0.5.
float bezier(float first, float second, float t) {
  const float rest = 1 - t;
  return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

/// How far the value has come when the share `progress` of the time between two keys has passed.
float ease(const KeyCurve& curve, float progress) {
  if (curve.kind == KeyCurve::Kind::Linear) return progress;
  if (curve.kind == KeyCurve::Kind::Stepped || progress == 0) return 0;
  constexpr int kHalvings = 12;
  // The curve gives x and y by t, so the t whose x is `progress` is found by halving. This needs x
  // to rise with t; twelve steps then leave t at most 1/8192 off.
  float t = 0.5f;
  float stride = 0.25f;
  for (int i = 0; i < kHalvings; ++i, stride /= 2) {
    t += bezier(curve.first.x, curve.second.x, t) < progress ? stride : -stride;
  }
  return bezier(curve.first.y, curve.second.y, t);
}

/// The last key at or before `time`, or null.
template <class T>
const Keyframe<T>* keyAt(const Timeline<T>& timeline, float time) {
  const auto next = std::ranges::upper_bound(timeline, time, {}, &Keyframe<T>::time);
  return next == timeline.begin() ? nullptr : &*std::prev(next);
}

template <class T>
std::optional<T> valueAt(const Timeline<T>& timeline, float time) {
  const Keyframe<T>* key = keyAt(timeline, time);
  if (!key) return std::nullopt;
  if (key == &timeline.back()) return key->value;
  // The next key is later than `time`, so the division below is never by zero, even where keys
  // share a time. At 1.5 between keys at 1 and 3 the progress is 0.25.
  const Keyframe<T>& next = *std::next(key);
  return key->value +
         (next.value - key->value) * ease(key->curve, (time - key->time) / (next.time - key->time));
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data) {
  for (const auto& bone : data.bones) bones.push_back(bone.setup);
  for (const auto& slot : data.slots) {
    attachments.push_back(slot.attachment);
    shades.push_back(slot.shade);
    drawOrder.push_back(static_cast<int>(drawOrder.size()));
  }
}

void SkeletonPose::apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time) {
  for (const auto& timelines : animation.bones) {
    const Placement& setup = data.bones[timelines.bone].setup;
    Placement& bone = bones[timelines.bone];
    // Counted from the setup pose and not from the bone's present value, so applying an animation
    // every frame does not pile up.
    if (const auto turn = valueAt(timelines.rotate, time)) bone.rotation = setup.rotation + *turn;
    if (const auto shift = valueAt(timelines.translate, time)) bone.position = setup.position + *shift;
    if (const auto factor = valueAt(timelines.scale, time)) {
      bone.scale = {setup.scale.x * factor->x, setup.scale.y * factor->y};
    }
  }
  for (const auto& timelines : animation.slots) {
    if (const auto* key = keyAt(timelines.attachment, time)) attachments[timelines.slot] = key->value;
    if (const auto shade = valueAt(timelines.shade, time)) shades[timelines.slot] = *shade;
  }
  if (const auto* key = keyAt(animation.drawOrder, time)) drawOrder = key->value;
}

// Attachments and draw order have no difference and stay as they are.
void SkeletonPose::subtract(const SkeletonPose& other) {
  add(other, -1);
  // 350 less 10 is 340, which becomes -20: the shorter way round.
  for (Placement& bone : bones) bone.rotation = std::remainder(bone.rotation, 360.f);
}

void SkeletonPose::add(const SkeletonPose& difference, float share) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i].position += difference.bones[i].position * share;
    bones[i].rotation += difference.bones[i].rotation * share;
    bones[i].scale += difference.bones[i].scale * share;
  }
  for (std::size_t i = 0; i < shades.size(); ++i) shades[i] = shades[i] + difference.shades[i] * share;
}

}  // namespace kh
