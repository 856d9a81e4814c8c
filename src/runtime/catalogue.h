#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layer.h"

/// The scene catalogue: screens by class name, so that a lower floor can open what a higher one defines.
/// The app fills it at start-up.
namespace kh {

using SceneMaker = std::function<std::shared_ptr<Scene>()>;

void registerScreen(std::string_view className, SceneMaker maker);
void clearCatalogue();
std::vector<std::string> screenNames();
bool hasScreen(std::string_view className);

/// A new scene holding that screen; null if the catalogue has none of that name.
std::shared_ptr<Scene> createScreen(std::string_view className);

/// Replaces `game.FullCharacter` and `game.DressCharacter` by new models, which forgets all make-up and
/// dress choices. The work is done by the function that the app has registered.
void renewGirlModels();
void registerGirlModelMaker(std::function<void()> makeModels);

/// How one screen gives way to the next.
struct Entrance {
  enum class Kind { Direct, RoundFade, Fade };

  Kind kind = Kind::Direct;
  float seconds = 0;
};

inline constexpr Entrance kDirect{};
constexpr Entrance roundFade(float seconds = 1) { return {Entrance::Kind::RoundFade, seconds}; }
constexpr Entrance fadeThroughBlack(float seconds) { return {Entrance::Kind::Fade, seconds}; }

/// Replaces the running scene, and any it covers, with `scene`.
void openScene(std::shared_ptr<Scene> scene, Entrance entrance);

/// The same by class name. A screen that is not in the catalogue is left out of the flow: nothing
/// happens and the answer is false.
bool openScreen(std::string_view className, Entrance entrance);

/// Whether the running scene is on its way out. No scene must then be pushed or popped.
bool isLeavingScene();

}  // namespace kh
