#include "runtime/skeleton_data_cache.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr std::string_view kNextSlotKey = "SpineIndex";
constexpr int kFirstSlot = 1;
constexpr int kSlotCount = std::tuple_size_v<decltype(GameState::mydata)>;

// The registry names each flagged atlas under a numbered key, so that the next launch can clear its flag.
// It has one entry for each slot handed out, which bounds it whatever a damaged store claims.
constexpr std::string_view kRegistryEndKey = "SpineResetData";
constexpr int kRegistryStart = 1000;
constexpr int kRegistryLimit = kRegistryStart + kSlotCount;

std::string flagKey(std::string_view atlas) { return fmt::format("SpineDataFlag_{}", atlas); }

std::string slotKey(std::string_view atlas) { return fmt::format("SpineDataIndexNumber_{}", atlas); }

bool isSlot(int number) { return number >= kFirstSlot && number < kSlotCount; }

std::shared_ptr<const SkeletonData> lookUp(std::string_view atlas) {
  const int slot = settings().getInt(slotKey(atlas));
  return isSlot(slot) && game.mydata[slot].atlas == atlas ? game.mydata[slot].data : nullptr;
}

void keep(std::string_view atlas, std::shared_ptr<const SkeletonData> data) {
  const int slot = settings().getInt(kNextSlotKey);
  if (!isSlot(slot)) return;
  game.mydata[slot] = {std::string(atlas), std::move(data)};
  logDebug("{} Created From File index", slot);

  // One flush for all, so that a crash cannot leave a flag without its registry entry.
  const int entry = std::clamp(settings().getInt(kRegistryEndKey), kRegistryStart, kRegistryLimit);
  settings()
      .setBool(flagKey(atlas), true)
      .setInt(slotKey(atlas), slot)
      .setInt(kNextSlotKey, slot + 1)
      .setText(std::to_string(entry), atlas)
      .setInt(kRegistryEndKey, entry + 1)
      .flush();
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(std::string_view jsonFile,
                                                           std::string_view atlasFile, float scale) {
  const bool isFlagged = settings().getBool(flagKey(atlasFile));
  if (isFlagged) {
    logDebug("{} Created From Cache Animations ", atlasFile);
    if (auto cached = lookUp(atlasFile)) return cached;
  }
  auto data = loadSkeletonData(jsonFile, atlasFile, scale);
  if (data && !isFlagged) keep(atlasFile, data);
  return data;
}

void SkeletonDataCache::resetBookkeeping() {
  const int last = std::min(settings().getInt(kRegistryEndKey), kRegistryLimit);
  for (int entry = kRegistryStart; entry <= last; ++entry) {
    settings().setBool(flagKey(settings().getText(std::to_string(entry))), false);
  }
  settings()
      .setInt(kNextSlotKey, kFirstSlot)
      .setBool("IsAppOpenFirsTime_Spine", false)
      .setInt(kRegistryEndKey, kRegistryStart)
      .flush();
}

}  // namespace kh
