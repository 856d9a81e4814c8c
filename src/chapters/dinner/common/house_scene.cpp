/*
 * Puts the settings, hints and particle bursts on one high z above the scene's pictures, and
 * builds lists of numbered frames.
 */
#include "chapters/dinner/common/house_scene.h"

namespace kh {
namespace {

constexpr int kOverlayZ = 10000;

}  // namespace

HouseScene::HouseScene(const Traits& traits)
    : ChapterScene(traits), particles_(add<ParticleSetup>(kOverlayZ)), hints_(add<HintAnimation>(kOverlayZ)) {
  addSettingPanel(kOverlayZ);
}

void HouseScene::reward(Vec2 point, float delaySeconds) {
  particles_.ResetParticle(Burst::ToolComplete, point, delaySeconds);
}

void HouseScene::celebrate(float delaySeconds) {
  particles_.ResetParticle(Burst::ChapterComplete, {}, delaySeconds);
}

// Both ends are included: 1 to 4 gives four names, and 4 to 1 gives them in reverse with a stride
// of -1. Equal ends give one name.
std::vector<std::string> HouseScene::frames(std::string_view pattern, int first, int last) {
  const int stride = first < last ? 1 : -1;
  std::vector<std::string> names;
  for (int number = first; number != last + stride; number += stride) {
    preload(names.emplace_back(getFormatedString(pattern, number)));
  }
  return names;
}

}  // namespace kh
