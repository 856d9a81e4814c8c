/*
 * Adds skeleton figures to a scene and offers helpers that work on them by name. One creator takes
 * its data from the cache, so figures with the same atlas can share it; the other is handed its
 * data and starts an animation. The substring helpers walk the slot names and pass each match to
 * the single-slot ones.
 */
#include "runtime/skeletons.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "runtime/skeleton_data_cache.h"

namespace kh {
namespace {

bool holds(std::string_view name, std::string_view text) { return name.find(text) != std::string_view::npos; }

std::string lowerCased(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Skeleton& addSkeleton(Node& parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 point,
                      int z) {
  auto& skeleton = parent.add<Skeleton>(z, std::move(data));
  skeleton.setScale(scale).setPosition(point);
  return skeleton;
}

}  // namespace

Skeleton& createSkeletonAnimation(Node& parent, std::string_view jsonFile, std::string_view atlasFile,
                                  float scale, Vec2 point, int z) {
  // The cache is asked at its default scale and `scale` goes to the node, so figures of different
  // sizes can share one entry.
  return addSkeleton(parent, SkeletonDataCache::get(jsonFile, atlasFile), scale, point, z);
}

Skeleton& createSkeletonAnimationWithData(Node& parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 point, int z) {
  Skeleton& skeleton = addSkeleton(parent, std::move(data), scale, point, z);
  // This is the track that CompareRunningAnimation reads.
  skeleton.setAnimation(0, "Idle", Loop::Yes);
  return skeleton;
}

float GetAnimationDuration(const Skeleton& skeleton, std::string_view name) {
  return skeleton.animationDuration(name);
}

bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view name) {
  return !name.empty() && skeleton.currentAnimation(0) == name;
}

std::string GetRandomTapAnimation(const Skeleton& skeleton) {
  std::vector<std::string> names = skeleton.animationNames();
  // Only a copy is lowered, so "HeadTap" is found and returned in its own spelling, which exact
  // lookups need. The text may stand anywhere: "Staple" matches too.
  std::erase_if(names, [](const std::string& name) { return !holds(lowerCased(name), "tap"); });
  return names.empty() ? "NOTFOUND" : randomOf(names);
}

// The slot stays in the skeleton at alpha 0. ShowSlot sets full alpha, not the value from before.
void HideSlot(Skeleton& skeleton, std::string_view slot) { skeleton.setSlotAlpha(slot, 0); }

void ShowSlot(Skeleton& skeleton, std::string_view slot) { skeleton.setSlotAlpha(slot, 1); }

void HideSlotSubStr(Skeleton& skeleton, std::string_view text) {
  const std::vector<std::string> slots = skeleton.slotNames();
  for (std::size_t index = 0; index < slots.size(); ++index) {
    logDebug("Slot {}", slots[index]);
    logDebug("Str {}", text);
    // Letter case counts here, unlike in the tap search: "hair" finds "hair_back" but not "Hair".
    // An empty text matches every slot.
    if (!holds(slots[index], text)) continue;
    HideSlot(skeleton, slots[index]);
    logDebug("Hidden {}", index);
  }
}

void ShowSlotSubStr(Skeleton& skeleton, std::string_view text) {
  const std::vector<std::string> slots = skeleton.slotNames();
  for (std::size_t index = 0; index < slots.size(); ++index) {
    if (!holds(slots[index], text)) continue;
    ShowSlot(skeleton, slots[index]);
    logDebug("show {}", index);
  }
}

void PrintAllAnimation(const Skeleton& skeleton) {
  for (const std::string& name : skeleton.animationNames()) {
    // Prints six decimals, as in "Idle,1.500000".
    logDebug("{},{:f}", name, skeleton.animationDuration(name));
  }
}

void PrintAllSlots(const Skeleton& skeleton) {
  for (const std::string& name : skeleton.slotNames()) logDebug("{}", name);
}

void PrintAllBones(const Skeleton& skeleton) {
  for (const std::string& name : skeleton.boneNames()) logDebug("{}", name);
}

void PrintAllBonesPosition(const Skeleton& skeleton) {
  // The order is that of PrintAllBones, whose list tells which bone each position belongs to.
  for (const std::string& name : skeleton.boneNames()) {
    const Vec2 position = skeleton.bonePosition(name);
    logDebug("X:{:f},Y:{:f}", position.x, position.y);
  }
}

}  // namespace kh
