/*
 * Shows a skeleton as a node of the scene. Calls by name are resolved to indices in the shared
 * data, and playing is handed to the animator, which update() moves on. Drawing and the bounding
 * box both walk the slots of the animator's pose through one helper, so they agree on which slots
 * show. Unknown names and tracks out of range are turned away here, before they reach the animator
 * or index a list.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include <optional>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/skeleton/animator.h"
#include "engine/storage/files.h"

namespace kh {
namespace {

bool isTrack(int track) { return track >= 0 && track < Animator::kTrackCount; }

// Gives null if the picture is smaller than its regions need, since they would reach beyond its
// edge. A larger picture is accepted.
std::shared_ptr<Texture> loadPage(const AtlasPage& page) {
  auto texture = textures().get(page.picture);
  if (texture && (texture->size().width < page.extent.width || texture->size().height < page.extent.height)) {
    files().reportDamaged(page.picture, "smaller than its atlas says");
    return nullptr;
  }
  return texture;
}

// The pointer leads into `data`, so it holds for as long as the data does.
const SkeletonData::Animation* findOrReport(const SkeletonData& data, std::string_view name) {
  const int index = indexOfName(data.animations, name);
  if (index != kNoIndex) return &data.animations[index];
  // A skeleton that could not be loaded has had its log line.
  if (!data.file.empty()) files().reportMissing(fmt::format("{} {}", data.file, name));
  return nullptr;
}

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& items) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const Named& item : items) names.push_back(item.name);
  return names;
}

/// Calls `visit` with the attachment, its map to the node's space and the shade of each slot that shows
/// something, back to front.
template <class Visit>
void forEachShownSlot(const SkeletonData& data, Animator& animator, Visit visit) {
  const SkeletonPose& pose = animator.pose();
  for (const int slot : pose.drawOrder) {
    if (pose.attachments[slot] == kNoIndex || pose.shades[slot].a <= 0) continue;
    const SkeletonData::Attachment& attachment = data.attachments[pose.attachments[slot]];
    // Maps apply from right to left: first from the source box to the bone, then from the bone to
    // the node.
    visit(attachment, animator.boneToNode(data.slots[slot].bone) * attachment.toBone, pose.shades[slot]);
  }
}

}  // namespace

// The animator is built from `*data_`, as the parameter may have been moved from by then. Null
// data is replaced by an empty skeleton, so the other methods need no null check.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()),
      animator_(std::make_unique<Animator>(*data_)) {
  // A page that fails to load keeps its place as null, because attachments refer to pages by
  // index.
  for (const AtlasPage& page : data_->pages) pages_.push_back(loadPage(page));
}

// Defined here, where Animator is a complete type; the header just declares it, and the unique_ptr
// must be able to delete it.
Skeleton::~Skeleton() = default;

void Skeleton::setAnimation(int track, std::string_view name, Loop loop) {
  // The name is looked up before the track is cleared, so an unknown one leaves the track playing
  // as it was.
  const auto* animation = findOrReport(*data_, name);
  if (!animation || !isTrack(track)) return;
  animator_->clear(track);
  animator_->append(track, *animation, loop);
}

void Skeleton::addAnimation(int track, std::string_view name, Loop loop) {
  const auto* animation = findOrReport(*data_, name);
  if (animation && isTrack(track)) animator_->append(track, *animation, loop);
}

void Skeleton::clearTrack(int track) {
  if (isTrack(track)) animator_->clear(track);
}

void Skeleton::clearTracks() {
  for (int track = 0; track < Animator::kTrackCount; ++track) animator_->clear(track);
}

// The view points to the name in the shared data, not to a copy.
std::string_view Skeleton::currentAnimation(int track) const {
  const auto* animation = isTrack(track) ? animator_->track(track).current() : nullptr;
  return animation ? animation->name : std::string_view();
}

bool Skeleton::hasQueuedAnimation(int track) const {
  return isTrack(track) && animator_->track(track).hasQueued();
}

// Unlike setAnimation, asking for an unknown name here writes no log line.
float Skeleton::animationDuration(std::string_view name) const {
  const int index = indexOfName(data_->animations, name);
  return index == kNoIndex ? 0 : data_->animations[index].duration;
}

std::vector<std::string> Skeleton::animationNames() const { return namesOf(data_->animations); }
std::vector<std::string> Skeleton::slotNames() const { return namesOf(data_->slots); }
std::vector<std::string> Skeleton::boneNames() const { return namesOf(data_->bones); }

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
  const int index = indexOfName(data_->slots, slot);
  if (index != kNoIndex) animator_->setSlotAlpha(index, std::clamp(alpha, 0.f, 1.f));
}

float Skeleton::slotAlpha(std::string_view slot) const {
  const int index = indexOfName(data_->slots, slot);
  // A Bezier curve with control points above 1 or below 0 can carry a keyed alpha out of range,
  // hence the clamp.
  return index == kNoIndex ? 0 : std::clamp(animator_->pose().shades[index].a, 0.f, 1.f);
}

void Skeleton::resetSlots() { animator_->resetSlots(); }

Vec2 Skeleton::bonePosition(std::string_view bone) const {
  const int index = indexOfName(data_->bones, bone);
  // A bone's position is where its own origin lands in the node's space.
  return index == kNoIndex ? Vec2() : animator_->boneToNode(index)({});
}

void Skeleton::draw(Canvas& canvas, const Affine& toPixels) const {
  forEachShownSlot(*data_, *animator_, [&](const auto& attachment, const Affine& toNode, Shade shade) {
    // Slots on a page that did not load are skipped here, though contentBox() still counts them.
    if (const auto& page = pages_[attachment.page]) {
      canvas.drawReduced(*page, attachment.source, toPixels * toNode, shade.tinted(tint()));
    }
  });
}

Rect Skeleton::contentBox() const {
  // Empty until the first shown slot, so the box starts from that slot's bounds. If nothing shows,
  // the result is a default Rect.
  std::optional<Rect> box;
  forEachShownSlot(*data_, *animator_, [&](const auto& attachment, const Affine& toNode, Shade) {
    const Rect part = toNode.bounds({{}, attachment.source.size()});
    box = box ? box->united(part) : part;
  });
  return box.value_or(Rect());
}

void Skeleton::update(float seconds) { animator_->advance(seconds); }

}  // namespace kh
