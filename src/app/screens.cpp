#include "app/screens.h"

#include <functional>
#include <map>

#include "frontend/splash_screen.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

std::map<std::string_view, std::function<void()>> preludes;

// `prelude` stands in for the screens before this one when the game is started right here, as in
// [] { game.whichLevel = 16; } for a scene in the middle of a chapter.
template <class T>
void add(std::string_view className, std::function<void()> prelude = {}) {
  registerScreen(className, &T::createScene);
  if (prelude) preludes[className] = std::move(prelude);
}

}  // namespace

void fillCatalogue() {
  clearCatalogue();
  add<SplashScreen>("SplashScreen");
}

void prepareDirectStart(std::string_view className) {
  game.IsStartingStroy = className == "SplashScreen" || className == "MainScreen";
  renewGirlModels();
  if (const auto prelude = preludes.find(className); prelude != preludes.end()) prelude->second();
}

}  // namespace kh
