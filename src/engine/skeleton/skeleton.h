#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/loop.h"
#include "engine/scene/node.h"

namespace kh {

class Animator;
class Texture;

/// Bones, slots and animations as read from their files: never changed, and shared between nodes. It
/// names its atlas pages but does not hold them, so keeping it costs no texture memory.
struct SkeletonData;

/// Null, after one log line, if either file is missing or damaged. What the json holds beyond
/// bones, slots, regions and their timelines is named in one log line and left out.
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                     float scale = 1);

/// A posed and animated figure with its origin at the feet and a content size of zero; its bounding box
/// is that of its pose. Track 1 overrides track 0 in what it keys. An animation that has ended holds its
/// last pose and stays current. An unknown animation is reported as missing and changes nothing.
class Skeleton : public Node {
 public:
  /// With null data the node is empty and every call is harmless.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  ~Skeleton() override;

  /// Replaces all that the track plays and has queued, blending briefly.
  void setAnimation(int track, std::string_view name, Loop loop = Loop::No);
  /// Plays after the last one queued; after a loop, at the end of its current round.
  void addAnimation(int track, std::string_view name, Loop loop = Loop::No);
  void clearTrack(int track);
  void clearTracks();
  /// The empty text if the track plays nothing.
  std::string_view currentAnimation(int track) const;
  bool hasQueuedAnimation(int track) const;

  /// In seconds; 0 if there is none of that name.
  float animationDuration(std::string_view name) const;
  /// In the order of the file.
  std::vector<std::string> animationNames() const;
  std::vector<std::string> slotNames() const;
  std::vector<std::string> boneNames() const;

  /// From 0 to 1; it lasts through animations that do not key the slot's colour. An unknown slot is
  /// left alone.
  void setSlotAlpha(std::string_view slot, float alpha);
  float slotAlpha(std::string_view slot) const;
  void resetSlots();
  /// Where the bone is in the current pose, in the node's space.
  Vec2 bonePosition(std::string_view bone) const;

  void draw(Canvas& canvas, const Affine& toPixels) const override;
  /// Round the slots that show something.
  Rect contentBox() const override;

 protected:
  void update(float seconds) override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::unique_ptr<Animator> animator_;
};

}  // namespace kh
