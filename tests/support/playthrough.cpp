/*
 * Plays the game by what it shows: helpers look a name up on screen, wait for it in the game's own
 * time and touch its centre. What does not come in time throws with the game's time in the
 * message, and the destructor then takes a last picture while the exception passes. The
 * introduction and completion helpers are put together from these smaller steps. Walkthroughs
 * enter themselves in a shared map when constructed, and tests fetch them from it by chapter
 * number.
 */
#include "support/playthrough.h"

#include <cstdlib>
#include <map>

#include "engine/scene/director.h"

namespace kh {
namespace {

Options hostOptions(const PlayOptions& options, const TempFolder& ownData) {
  return {.engine = {.assetFolders = {defaultPackFolder()},
                     .writableFolder = options.data.empty() ? ownData.path() : options.data,
                     .seed = options.seed,
                     .headless = true,
                     .sound = false},
          .scene = options.scene};
}

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("at {:.3f} s: {}", director().seconds(), what));
}

std::map<int, const Walkthrough*>& walkthroughs() {
  // Built on first use, so walkthroughs defined as globals in other files can enter themselves
  // whatever the order of initialisation. The map is sorted, which puts chapters() in rising
  // order.
  static std::map<int, const Walkthrough*> all;
  return all;
}

}  // namespace

std::uint32_t PlayOptions::defaultSeed() {
  const char* seed = std::getenv("KINDLEHEART_SEED");
  return seed ? static_cast<std::uint32_t>(std::stoul(seed)) : 1;
}

// PlayGround is the first base, so the folder exists and the log is being caught before Player
// starts the game, and both outlast it at the end.
Playthrough::Playthrough(const PlayOptions& options) : Player(hostOptions(options, ownData)) {}

Playthrough::~Playthrough() {
  if (std::uncaught_exceptions() > 0) snap("failure");
  // Only errors not yet taken count here. A Storm declared after its playthrough is destroyed
  // first and has taken its own by then.
  EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

std::optional<Shown> Playthrough::find(std::string_view name) const {
  const std::vector<Shown> all = shown();
  // Searched from the back, so that of several with the same name the topmost is found.
  const auto found =
      std::find_if(all.rbegin(), all.rend(), [name](const Shown& each) { return each.name == name; });
  return found == all.rend() ? std::nullopt : std::optional(*found);
}

Vec2 Playthrough::centreOf(std::string_view name) const {
  const auto found = find(name);
  if (!found) fail(fmt::format("\"{}\" is not on screen", name));
  return {std::round(found->box.centre().x), std::round(found->box.centre().y)};
}

int Playthrough::traced(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      traceLines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Playthrough::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tried before any time passes, so one that already holds costs no step.
  for (const double limit = director().seconds() + seconds; !condition(); wait(kStepSeconds)) {
    if (director().seconds() > limit) fail(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

void Playthrough::waitFor(std::string_view name, double seconds) {
  waitUntil([&] { return shows(name); }, name, seconds);
}

void Playthrough::expectTrace(std::string_view text, double seconds) {
  if (!until(seconds, text)) fail(fmt::format("no \"{}\" in the trace within {} s", text, seconds));
}

void Playthrough::settle() {
  waitUntil([] { return !director().isInTransition(); }, "the transition's end");
}

void Playthrough::tapOn(std::string_view name, double thenSeconds) {
  // Settling first keeps a picture on a scene that is leaving from being taken for the one wanted.
  settle();
  waitFor(name);
  tap(centreOf(name));
  wait(thenSeconds);
}

void Playthrough::slide(Vec2 from, Vec2 to, int moves) {
  for (int i = 1; i <= moves; ++i) {
    // The first point is one share past the start and the last is the end itself: 0 to 120 in 12
    // moves gives 10, 20 and so on to 120.
    const Vec2 point = lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
    move({std::round(point.x), std::round(point.y)});
  }
}

void Playthrough::drag(Vec2 from, Vec2 to, int moves) {
  down(from);
  slide(from, to, moves);
  up(to);
}

void Playthrough::rub(Vec2 centre, int moves, float sweep) {
  // Starts on the right: 3 moves about x = 100 with a sweep of 6 go to 106, 94 and 106.
  for (int i = 0; i < moves; ++i) move(centre + Vec2(i % 2 == 0 ? sweep : -sweep, 0));
}

void Playthrough::skipIntroduction(double thenSeconds) {
  settle();
  wait(1.5);
  snap("introduction");
  tapOn("IntroductionPopupSkip.png");
  waitUntil([this] { return !shows("IntroductionPopup.png"); }, "the introduction to close", 1);
  wait(thenSeconds);
}

void Playthrough::expectCompletion(double seconds) {
  waitFor("WellDone_Popup.png", seconds);
  wait(3);
  snap("completion");
}

void Playthrough::leaveCompletion() {
  constexpr Vec2 kButton{163, 295};
  tap(kButton);
  waitUntil([this] { return !shows("WellDone_Popup.png"); }, "the completion popup to go", 2);
  settle();
}

void Playthrough::snap(std::string_view step) {
  // Drawn before the folder is looked up, so drawing is exercised in runs that save nothing too.
  const Image image = picture();
  const char* folder = std::getenv("KINDLEHEART_SHOTS");
  if (!folder) return;
  std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  // Names of parameterised tests hold a slash, which would otherwise be read as a folder.
  std::ranges::replace(test, '/', '-');
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.savePng(fmt::format("{}/{}-{:03}-{}.png", folder, test, ++snaps_, step)));
}

// Only the address is kept, so the object must live as long as the map is used. A second one for
// the same chapter replaces the first.
Walkthrough::Walkthrough(int chapter, Play play) : play_(play) { walkthroughs()[chapter] = this; }

std::vector<int> Walkthrough::chapters() {
  std::vector<int> numbers;
  for (const auto& entry : walkthroughs()) numbers.push_back(entry.first);
  return numbers;
}

const Walkthrough& Walkthrough::of(int chapter) { return *walkthroughs().at(chapter); }

}  // namespace kh
