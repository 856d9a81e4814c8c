// A frame of the car race at full speed: its step, and how little of the long road is drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/render/canvas.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "host/player.h"

namespace kh {
namespace {

void tapOn(Player& player, std::string_view picture) {
  for (const Shown& each : player.shown()) {
    if (each.name == picture) return player.tap(each.box.centre());
  }
}

/// Lays the spikes along the far kerb, where they are still tested and drawn but end no race.
void moveSpikesAside() {
  director().runningScene()->forEachInTree([](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->picture() == "CarRaceView_Spike.png") node.setX(950);
  });
}

void racingStep(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("kindleheart-race-" + std::to_string(getpid()));
  {
    Player player({.engine = {.assetFolders = {defaultPackFolder()},
                              .writableFolder = data,
                              .headless = true,
                              .sound = false},
                   .scene = "Phase12_CarRaceView"});
    player.wait(1.5);
    tapOn(player, "IntroductionPopupSkip.png");
    player.wait(1);
    moveSpikesAside();
    tapOn(player, "Race_Start.png");
    if (!player.until(30, "sound pass by car")) state.SkipWithError("the race did not start");

    for (auto _ : state) director().step();

    player.picture();
    state.counters["quads drawn"] = canvas().quadCount();
    state.counters["on screen"] = static_cast<double>(player.shown().size());
  }
  std::filesystem::remove_all(data);
}

// Half a minute, which ends well short of the end line.
BENCHMARK(racingStep)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kh
