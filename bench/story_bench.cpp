// The whole story, played from tests/story.play with every frame drawn and sound mixed: what each screen
// costs, and what the process holds. Run it alone for its memory figures: --benchmark_filter=story
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/module.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "host/script.h"
#include "measuring.h"

namespace kh {
namespace {

constexpr std::uint32_t kSeed = 1;

double residentMegabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The class of the screen on stage; during a transition, of the one that is coming.
std::string screenOnStage() {
  const Node* scene = director().runningScene();
  if (director().isInTransition()) scene = scene->children()[1].get();
  const Node& layer = *scene->children().front();
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
  return std::string(name.get()).substr(std::string_view("kh::").size());
}

struct ScreenCosts {
  std::string name;
  /// Milliseconds of each frame in play.
  std::vector<double> steps = {};
  std::vector<double> frames = {};
  /// The longest of those frames, and the game time at which to look for its cause.
  std::pair<double, double> longest = {};
  /// The longest frame while the screen was made and brought in.
  double build = 0;
  double megabytes = 0;
};

class StoryMeter {
 public:
  explicit StoryMeter(const Player& player) : trace_(player.traceLines()), linesSeen_(trace_.size()) {}

  void frame() {
    const Scene* before = director().runningScene();
    const double step = milliseconds([] { director().step(); });
    const double whole = step + milliseconds([] {
                           director().draw();
                           finishFrame();
                         });

    const bool changed = director().runningScene() != before;
    if (changed || !current_) current_ = indexOf(screenOnStage());
    ScreenCosts& costs = screens_[*current_];
    if (changed || director().isInTransition() || director().stepCount() == 1) {
      costs.build = std::max(costs.build, whole);
    } else {
      costs.steps.push_back(step);
      costs.frames.push_back(whole);
      costs.longest = std::max(costs.longest, {whole, director().seconds()});
    }
    paceAfterCameraClick(whole);
    if (changed || director().stepCount() % 30 == 0)
      costs.megabytes = std::max(costs.megabytes, residentMegabytes());
  }

  /// Prints a row for each screen, and returns the worst of each column.
  benchmark::UserCounters report() const {
    constexpr std::string_view kRow = "{:<28}{:>8}{:>10.3f}{:>11.1f}{:>11.1f}{:>9.1f}{:>9.0f}{:>12.2f}\n";
    fmt::print("{:<28}{:>8}{:>10}{:>11}{:>11}{:>9}{:>9}{:>12}\n", "screen (times in ms)", "frames",
               "step p99", "frame p99", "frame max", "built", "MB", "max at (s)");
    std::array<double, 5> worst{};
    for (const ScreenCosts& costs : screens_) {
      const std::array row{percentile(costs.steps, 99), percentile(costs.frames, 99), costs.longest.first,
                           costs.build, costs.megabytes};
      fmt::print(kRow, costs.name, costs.frames.size(), row[0], row[1], row[2], row[3], row[4],
                 costs.longest.second);
      std::ranges::transform(worst, row, worst.begin(), std::ranges::max);
    }
    return {{"step_p99_ms", worst[0]},
            {"frame_p99_ms", worst[1]},
            {"frame_max_ms", worst[2]},
            {"build_ms", worst[3]},
            {"peak_MB", worst[4]}};
  }

  double peakMegabytes() const { return std::ranges::max(screens_, {}, &ScreenCosts::megabytes).megabytes; }

 private:
  // The photo is written in the 0.1 s between two frames, which a run at full speed would not give it.
  void paceAfterCameraClick(double frameMilliseconds) {
    for (; linesSeen_ < trace_.size(); ++linesSeen_) {
      if (trace_[linesSeen_].ends_with("camera click.mp3")) realTimeUntil_ = director().seconds() + 0.6;
    }
    if (director().seconds() >= realTimeUntil_) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(kStepSeconds - frameMilliseconds / 1000));
  }

  std::size_t indexOf(const std::string& name) {
    const auto found = std::ranges::find(screens_, name, &ScreenCosts::name);
    if (found != screens_.end()) return static_cast<std::size_t>(found - screens_.begin());
    screens_.push_back({name});
    return screens_.size() - 1;
  }

  const std::vector<std::string>& trace_;
  std::size_t linesSeen_;
  double realTimeUntil_ = 0;
  std::vector<ScreenCosts> screens_;
  std::optional<std::size_t> current_;
};

Options storyOptions(const ScratchFolder& data) {
  // Sound is decoded and mixed as in play, into a device that discards it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return {.engine = {.assetFolders = {defaultPackFolder()},
                     .writableFolder = data.path(),
                     .seed = kSeed,
                     .headless = true}};
}

StoryMeter playStory(Player& player) {
  StoryMeter meter(player);
  player.setStepper([&meter] { meter.frame(); });
  std::ifstream script(KINDLEHEART_STORY_SCRIPT);
  playScript(player, script, "story.play");
  return meter;
}

// The script expects a new installation; the engine, with all that it has kept, stays the same.
void startOver() {
  for (int level = 1; level <= 11; ++level) settings().setBool(fmt::format("LevelOpen{}", level), false);
  seedRandom(kSeed);
  startModule().launch();
  director().settle();
}

void story(benchmark::State& state) {
  for ([[maybe_unused]] const auto iteration : state) {
    const ScratchFolder data;
    Player player(storyOptions(data));
    state.counters = playStory(player).report();
    state.counters["end_MB"] = residentMegabytes();
    startOver();
    state.counters["second_peak_MB"] = playStory(player).peakMegabytes();
    state.counters["second_end_MB"] = residentMegabytes();
  }
}
BENCHMARK(story)->Iterations(1)->Unit(benchmark::kSecond);

// From starting the program until it has drawn the splash. The script can only draw by also encoding a PNG,
// so the figure errs on the high side.
void firstFrame(benchmark::State& state) {
  for ([[maybe_unused]] const auto iteration : state) {
    const ScratchFolder data;
    const std::string command =
        fmt::format("printf 'shot {0}/a.png\\nnodes\\n' | '{1}' --data {0} --script -", data.path().string(),
                    (defaultPackFolder().parent_path() / "kindleheart").string());
    std::unique_ptr<FILE, int (*)(FILE*)> game(nullptr, pclose);
    bool drawn = false;
    state.SetIterationTime(milliseconds([&] {
                             game.reset(popen(command.c_str(), "r"));
                             for (std::array<char, 256> line{};
                                  !drawn && std::fgets(line.data(), line.size(), game.get());) {
                               drawn = std::string_view(line.data()).ends_with("Splash.png\n");
                             }
                           }) /
                           1000);
    if (!drawn) state.SkipWithError("the game drew no splash");
  }
}
BENCHMARK(firstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kh
