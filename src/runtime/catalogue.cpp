/*
 * Keeps one process-wide table of functions that build screens, and turns a class name into the
 * running scene. Registration fills the table; openScreen then looks up the maker, has it build a
 * scene, wraps that in the entrance's transition and hands it to the director. The scene pointer
 * is moved along the whole way, so no step here keeps a hold on it.
 */
#include "runtime/catalogue.h"

#include <map>

#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "runtime/transition_round_fade.h"

namespace kh {
namespace {

struct Catalogue {
  // The transparent std::less<> lets find and contains take a string_view without building a
  // string.
  std::map<std::string, SceneMaker, std::less<>> screens;
  std::function<void()> makeGirlModels;
};

Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}

std::shared_ptr<Scene> withEntrance(std::shared_ptr<Scene> scene, Entrance entrance) {
  switch (entrance.kind) {
    case Entrance::Kind::RoundFade: return TransitionRoundFade::create(entrance.seconds, std::move(scene));
    case Entrance::Kind::Fade: return TransitionFade::create(entrance.seconds, std::move(scene));
    case Entrance::Kind::Direct: break;
  }
  return scene;
}

}  // namespace

void registerScreen(std::string_view className, SceneMaker maker) {
  // A second registration under the same name replaces the first.
  catalogue().screens.insert_or_assign(std::string(className), std::move(maker));
}

// Forgets the model maker too, after which renewGirlModels does nothing.
void clearCatalogue() { catalogue() = {}; }

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : catalogue().screens) names.push_back(name);
  return names;
}

bool hasScreen(std::string_view className) { return catalogue().screens.contains(className); }

std::shared_ptr<Scene> createScreen(std::string_view className) {
  const auto found = catalogue().screens.find(className);
  return found != catalogue().screens.end() ? found->second() : nullptr;
}

void renewGirlModels() {
  if (catalogue().makeGirlModels) catalogue().makeGirlModels();
}

void registerGirlModelMaker(std::function<void()> makeModels) {
  catalogue().makeGirlModels = std::move(makeModels);
}

void openScene(std::shared_ptr<Scene> scene, Entrance entrance) {
  director().replaceAllScenes(withEntrance(std::move(scene), entrance));
}

bool openScreen(std::string_view className, Entrance entrance) {
  auto scene = createScreen(className);
  // Also taken when a maker itself returns null; the running scene then stays.
  if (!scene) return false;
  openScene(std::move(scene), entrance);
  return true;
}

bool isLeavingScene() { return director().isInTransition() || director().isChangePending(); }

}  // namespace kh
