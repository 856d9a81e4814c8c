#include "frontend/dance_floor_lights.h"

#include <array>

#include "engine/base/random.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kLights = 3;
constexpr int kStopsOnRoute = 8;
// clang-format off
constexpr std::array<Vec2, 14> kStops{{
    {196, 146}, {234, 186}, {305, 199}, {392, 190}, {400, 141}, {376, 114}, {312, 112},
    {244, 109}, {184, 110}, {266, 156}, {228, 150}, {320, 148}, {310, 190}, {354, 168}}};
// clang-format on

ActionPtr randomRoute() {
  std::vector<ActionPtr> moves;
  for (int i = 0; i < kStopsOnRoute; ++i) moves.push_back(moveTo(2, randomOf(kStops)));
  return sequence(std::move(moves));
}

}  // namespace

void addDanceFloorLights(Node& screen) {
  const auto colours = numberedPictures("Ph18_Lighting_%d.png", 3);
  for (std::size_t number = 1; number <= kLights; ++number) {
    Sprite& light = createSprite(screen, colours.front(), kStops[number], 1);
    light.run(forever(sequence(delay(randomBetween(0.5f, 1)), animate(colours, 0.6f))));
    light.run(forever(randomRoute()));
  }
}

}  // namespace kh
