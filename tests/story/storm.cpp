/*
 * Throws random touches, waits, back presses and trips to the background at a running game, and
 * throws an exception when a rule of the story is broken. The choices come from one seeded
 * generator, so the same seed meets the same game with the same input. A caller rages or disturbs
 * a script for a while, then calls escapeToMap, which lifts the fingers and looks for a way to the
 * level map. A file-wide pointer to the storm under way lets its recipe be printed when the
 * process dies as well as when a test fails.
 */
#include "story/storm.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "frontend/level_screen.h"
#include "frontend/popups/well_done_popup.h"
#include "host/script.h"

// Being weak, this is a null address in a build without the sanitizer, which printRecipeOnDeath
// tests before calling it.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace kh {
namespace {

constexpr int kFingers = 3;
constexpr double kPatience = 180;

const Storm* raging = nullptr;

void printRecipe() {
  // The pointer is cleared before the recipe is built, so a second crash while printing finds null
  // and does not come back here.
  if (const Storm* storm = std::exchange(raging, nullptr)) std::fputs(storm->recipe().c_str(), stderr);
}

void printRecipeOnDeath() {
  if (__sanitizer_set_death_callback) return __sanitizer_set_death_callback(printRecipe);
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
    std::signal(signal, [](int fatal) {
      printRecipe();
      // With the default action restored, raising the signal again ends the process by that signal
      // instead of entering this handler once more.
      std::signal(fatal, SIG_DFL);
      std::raise(fatal);
    });
  }
}

template <class T>
int countOnStage() {
  int count = 0;
  director().runningScene()->forEachInTree(
      [&count](Node& node) { count += dynamic_cast<T*>(&node) != nullptr; });
  return count;
}

bool isOnMap() { return !director().isInTransition() && countOnStage<LevelScreen>() == 1; }

void require(bool holds, std::string_view rule) {
  if (!holds) throw std::runtime_error(fmt::format("at {:.3f} s: {}", director().seconds(), rule));
}

void checkRules() { require(countOnStage<WellDone_Popup>() <= 1, "a second completion popup"); }

}  // namespace

Storm::Storm(Playthrough& play, const PlayOptions& options, std::uint32_t seed)
    : play_(play), options_(options), dice_(seed) {
  raging = this;
  printRecipeOnDeath();
}

Storm::~Storm() {
  // A link that the build has no address for says so, rightly.
  EXPECT_THAT(play_.log.takeErrors(), testing::Each(testing::HasSubstr("no address")));
  // An exception on its way out is not yet a failure to GoogleTest, hence the first test. The log
  // check above comes earlier so that a failure it adds counts here too.
  if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure()) printRecipe();
  raging = nullptr;
}

std::string Storm::recipe() const {
  return fmt::format("# kindleheart --data $(mktemp -d) --scene {} --seed {} --script FILE\n{}",
                     options_.scene, options_.seed, play_.transcript());
}

// Mostly on something that shows: empty ground breaks little.
Vec2 Storm::somewhere() {
  std::vector<Shown> targets = play_.shown();
  std::erase_if(targets, [](const Shown& each) { return each.box.width > 700; });
  const Rect box = targets.empty() || below(5) == 0
                       ? Player::kBoard
                       : targets[below(static_cast<int>(targets.size()))].box.intersection(Player::kBoard);
  const auto within = [this](float low, float length) {
    // Two draws of 0 to 50 add up to a percentage that favours the middle: for low 100 and length
    // 200, draws of 20 and 30 give 200.
    return std::round(low + length * static_cast<float>(below(51) + below(51)) / 100);
  };
  const float x = within(box.x, box.width);
  return {x, within(box.y, box.height)};
}

void Storm::press(Vec2 point, int finger) {
  // A finger that is still down from an earlier gust goes up first, so that it never goes down
  // twice in a row.
  lift(finger);
  play_.down(point, finger);
}

void Storm::lift(int finger) {
  if (input().isDown(finger)) play_.up(somewhere(), finger);
}

void Storm::tap(Vec2 point, int finger) {
  press(point, finger);
  play_.up(point, finger);
}

void Storm::drag(int finger) {
  Vec2 at = somewhere();
  if (!input().isDown(finger)) play_.down(at, finger);
  for (int legs = 1 + below(3); legs > 0; --legs) {
    const Vec2 from = std::exchange(at, somewhere());
    const int moves = 1 + below(20);
    for (int i = 1; i <= moves; ++i)
      play_.move(lerp(from, at, static_cast<float>(i) / static_cast<float>(moves)), finger);
  }
  // One drag in four leaves its finger down, for later gusts to build on.
  if (below(4) != 0) play_.up(at, finger);
}

void Storm::answerPause() {
  play_.wait(0.5);
  if (below(2) == 0) lift(0);
  // Finger 2 answers, so the tap works even while finger 0 is still held from before the pause.
  if (const auto no = play_.find("No")) tap(no->box.centre(), 2);
}

// The bounds add up, so each branch's share is the gap to the bound before: 30 in 100 are single
// taps, 12 repeated taps, 22 drags. A kind of 41 is still a repeated tap, 42 a drag.
void Storm::gust() {
  const int finger = below(2) == 0 ? 0 : below(kFingers);
  const int kind = below(100);
  if (kind < 30) {
    tap(somewhere(), finger);
  } else if (kind < 42) {
    const Vec2 point = somewhere();
    for (int taps = 2 + below(3); taps > 0; --taps) tap(point, below(kFingers));
  } else if (kind < 64) {
    drag(finger);
  } else if (kind < 70) {
    press(somewhere(), finger);
  } else if (kind < 80) {
    lift(finger);
  } else if (kind < 93) {
    play_.wait(below(below(4) == 0 ? 240 : 30) * kStepSeconds);
  } else if (kind < 96) {
    if (const auto menu = play_.find("Setting_Menu.png")) tap(menu->box.centre(), 1 + below(2));
    answerPause();
  } else if (kind < 98) {
    // On the title screen the back key closes the game.
    if (!play_.shows("MS_Bg.png")) play_.back();
  } else {
    play_.background();
    if (below(2) == 0) tap(somewhere(), finger);
    play_.foreground();
  }
  if (below(200) == 0) play_.picture();
  checkRules();
}

void Storm::rage(long frames) {
  // The count is looked at between gusts, so the last one may overrun it; with 0 frames nothing is
  // done.
  for (const auto end = director().stepCount() + frames; director().stepCount() < end;) gust();
}

void Storm::disturb(std::span<const std::string> script) {
  for (const std::string& line : script) {
    // Such a line waits for an outcome that the input thrown in may have changed.
    if (line.starts_with("until")) continue;
    playLine(play_, line);
    if (line.starts_with("down") && below(6) == 0) {
      // The same again, with another finger.
      playLine(play_, line + " 1");
      lift(1);
    }
    // Moves are the bulk of a script, so they draw a gust far more rarely than other lines.
    if (below(line.starts_with("move") ? 150 : 12) == 0) gust();
    checkRules();
  }
}

void Storm::stepTowardsMap() {
  // The first name found wins and gets the only tap of this call, so the order of the list is the
  // order of preference.
  for (const char* button : {"Yes", "CarRaceFail_Menu.png", "IntroductionPopupSkip.png", "MS_Play.png"}) {
    if (const auto found = play_.find(button)) return tap(found->box.centre(), 0);
  }
  if (play_.shows("WellDone_Popup.png")) return tap({163, 295}, 0);
  // With no menu button in sight, a player would touch things until it comes back.
  std::vector<Shown> menus = play_.shown();
  std::erase_if(menus, [](const Shown& each) { return each.name != "Setting_Menu.png"; });
  tap(menus.empty() || below(4) == 0 ? somewhere()
                                     : menus[below(static_cast<int>(menus.size()))].box.centre(),
      0);
}

void Storm::escapeToMap() {
  for (int finger = 0; finger < kFingers; ++finger) lift(finger);
  // The limit is in the game's seconds, not the clock's. The wait after each tap gives the game
  // time to answer before the map is looked for again.
  for (const double limit = director().seconds() + kPatience; !isOnMap(); play_.wait(0.7)) {
    require(director().seconds() < limit, "the level map cannot be reached");
    stepTowardsMap();
    checkRules();
  }
  require(director().sceneCount() == 1, "a scene is left on the stack");
  const std::vector<std::string> loops = audio().loopingEffects();
  // The message is built even when the rule holds, so the empty case must not reach front().
  require(loops.empty(), fmt::format("\"{}\" loops on", loops.empty() ? "" : loops.front()));
}

}  // namespace kh
