/*
 * Counts straight in the settings store: each step reads the value, writes it back one higher or
 * lower and flushes, with no floor, so 0 goes down to -1.
 */
#include "runtime/counters.h"

#include "engine/storage/settings.h"

namespace kh {

void IncrementItem(std::string_view key) { settings().setInt(key, GetValueForKey(key) + 1).flush(); }

void DecrementItem(std::string_view key) { settings().setInt(key, GetValueForKey(key) - 1).flush(); }

int GetValueForKey(std::string_view key) { return settings().getInt(key); }

void resetPoseCounters() { settings().setInt(kPosesDoneKey, 0).setInt(kDanceMovesDoneKey, 0).flush(); }

}  // namespace kh
