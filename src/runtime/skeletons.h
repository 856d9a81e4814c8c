#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"

namespace kh {

/// A figure with its feet at `point` and no animation set. Its files are read once for each atlas.
Skeleton& createSkeletonAnimation(Node& parent, std::string_view jsonFile, std::string_view atlasFile,
                                  float scale, Vec2 point, int z = 0);
/// The same on data already loaded, looping "Idle".
Skeleton& createSkeletonAnimationWithData(Node& parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 point, int z = 0);

/// In seconds; 0 if no animation has exactly that name.
float GetAnimationDuration(const Skeleton& skeleton, std::string_view name);
/// Whether track 0 plays that animation.
bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view name);
/// One of the animations with "tap" in its name, in any letter case, or "NOTFOUND".
std::string GetRandomTapAnimation(const Skeleton& skeleton);

/// A name that matches no slot changes nothing.
void HideSlot(Skeleton& skeleton, std::string_view slot);
void ShowSlot(Skeleton& skeleton, std::string_view slot);
/// The same for every slot whose name holds `text`.
void HideSlotSubStr(Skeleton& skeleton, std::string_view text);
void ShowSlotSubStr(Skeleton& skeleton, std::string_view text);

/// Listings in the debug log.
void PrintAllAnimation(const Skeleton& skeleton);
void PrintAllSlots(const Skeleton& skeleton);
void PrintAllBones(const Skeleton& skeleton);
void PrintAllBonesPosition(const Skeleton& skeleton);

}  // namespace kh
