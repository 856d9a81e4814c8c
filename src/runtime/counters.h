#pragma once

#include <string_view>

/// Counters in the settings store. An absent one reads 0, and each change is flushed.
namespace kh {

void IncrementItem(std::string_view key);
void DecrementItem(std::string_view key);
int GetValueForKey(std::string_view key);

/// Sets the counts of poses and of dance moves tried back to 0.
void resetPoseCounters();

inline constexpr std::string_view kPosesDoneKey = "DonePose";
inline constexpr std::string_view kDanceMovesDoneKey = "DonePoseDanceView";

}  // namespace kh
