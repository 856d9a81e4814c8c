// KINDLEHEART_STORM_FRAMES lengthens each storm here to that many frames of random input;
// KINDLEHEART_SEED gives other storms.
#include "story/storm.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/scene/director.h"
#include "frontend/chapter_table.h"
#include "host/script.h"

namespace kh {
namespace {

constexpr long kFramesOfOneBout = 1500;

// Calls `bout` with its number until the bouts have stormed enough frames; each returns how many it did.
void storm(const std::function<std::uint64_t(std::uint32_t number)>& bout) {
  const char* asked = std::getenv("KINDLEHEART_STORM_FRAMES");
  const std::uint64_t wanted = asked ? std::stoull(asked) : 4 * kFramesOfOneBout;
  std::uint64_t frames = 0;
  for (std::uint32_t number = 0; frames < wanted && !testing::Test::HasFailure(); ++number)
    frames += bout(number);
  fmt::print("stormed {} frames\n", frames);
}

std::vector<std::string> recordWalkthrough(int chapter, const PlayOptions& options) {
  Playthrough play(options);
  Walkthrough::of(chapter)(play);
  std::vector<std::string> lines;
  std::istringstream script(play.transcript());
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  return lines;
}

class ChapterStorm : public testing::TestWithParam<int> {};

TEST_P(ChapterStorm, BreaksNothingFromAnyPointOfTheChapter) {
  const PlayOptions options{.scene = std::string(chapterRow(GetParam()).screen)};
  const std::vector<std::string> script = recordWalkthrough(GetParam(), options);
  // Rubbing makes most of the lines; the points where a finger comes or goes are spread more evenly.
  std::vector<std::size_t> points;
  for (std::size_t line = 0; line < script.size(); ++line) {
    if (!script[line].starts_with("move")) points.push_back(line);
  }

  std::mt19937 dice(options.seed * 100 + GetParam());
  storm([&](std::uint32_t number) {
    Playthrough play(options);
    Storm weather(play, options, dice());
    const std::size_t calm = points[dice() % points.size()];
    for (std::size_t line = 0; line < calm; ++line) playLine(play, script[line]);
    const std::uint64_t start = director().stepCount();
    if (number % 2 == 1) weather.disturb(std::span(script).subspan(calm));
    weather.rage(static_cast<long>(dice() % (number % 2 == 1 ? 300 : 2 * kFramesOfOneBout)));
    weather.escapeToMap();
    return director().stepCount() - start;
  });
}

INSTANTIATE_TEST_SUITE_P(Storm, ChapterStorm, testing::ValuesIn(Walkthrough::chapters()),
                         testing::PrintToStringParamName());

class ScreenStorm : public testing::TestWithParam<std::string> {};

TEST_P(ScreenStorm, BreaksNothing) {
  // These are overlays, or screens that the flow never opens: shown alone they need not lead anywhere.
  const std::set<std::string> deadEnds{"RateUsPopup",     "UpdateAppPopup",     "MoreAppBTNCommon",
                                       "MoreGamesScreen", "Introduction_Popup", "ExitPopUp",
                                       "FailedPopup"};
  const PlayOptions options{.scene = GetParam()};
  storm([&](std::uint32_t number) {
    Playthrough play(options);
    Storm weather(play, options, options.seed * 100000 + number);
    weather.rage(kFramesOfOneBout);
    if (!deadEnds.contains(GetParam())) weather.escapeToMap();
    return director().stepCount();
  });
}

INSTANTIATE_TEST_SUITE_P(Storm, ScreenStorm,
                         testing::Values("SplashScreen", "MainScreen", "StartingStory", "LevelScreen",
                                         "LoadingScreen", "RateUsPopup", "UpdateAppPopup", "MoreAppBTNCommon",
                                         "MoreGamesScreen", "Introduction_Popup", "WellDone_Popup",
                                         "ExitPopUp", "FailedPopup", "SettingPanel"),
                         [](const auto& screen) { return screen.param; });

}  // namespace
}  // namespace kh
