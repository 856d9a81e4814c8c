// What the skeleton data cache saves: Maria made from cached data must be at least 10 times faster than
// from her files.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "host/options.h"
#include "runtime/game_application.h"
#include "runtime/skeleton_data_cache.h"

namespace kh {
namespace {

constexpr std::string_view kJson = "Girl_Phase2to6-13-14.json";
constexpr std::string_view kAtlas = "Girl_Phase2to6-13-14.atlas";

double microsecondsToMake(decltype(loadSkeletonData)* getData) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(std::make_shared<Skeleton>(getData(kJson, kAtlas, 1)));
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The atlas pages stay loaded throughout, so only the cache makes the difference.
void SkeletonFromCache(benchmark::State& state) {
  const Engine engine({.assetFolders = {defaultPackFolder()},
                       .writableFolder = defaultPackFolder().parent_path() / "bench-data",
                       .headless = true,
                       .sound = false});
  GameApplication().launch();
  const auto data = SkeletonDataCache::get(kJson, kAtlas);
  if (!data) return state.SkipWithError("the asset pack has not been built");
  const Skeleton keepsPagesLoaded(data);

  double fromFiles = 0;
  double fromCache = 0;
  for ([[maybe_unused]] auto round : state) {
    fromFiles += microsecondsToMake(loadSkeletonData);
    fromCache += microsecondsToMake(SkeletonDataCache::get);
  }
  state.counters["from_files_us"] = {fromFiles, benchmark::Counter::kAvgIterations};
  state.counters["from_cache_us"] = {fromCache, benchmark::Counter::kAvgIterations};
  state.counters["times_faster"] = fromFiles / fromCache;
}
BENCHMARK(SkeletonFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kh
