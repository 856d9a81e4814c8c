/*
 * Puts three sprites on fixed points of the floor and leaves each with two endless actions that
 * run side by side, one for its colour and one for its path.
 */
#include "frontend/dance_floor_lights.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kLights = 3;
constexpr int kStopsOnRoute = 8;
// clang-format off
constexpr std::array<Vec2, 14> kStops{{
    {196, 106}, {234, 146}, {305, 159}, {392, 150}, {400, 101}, {376, 74}, {312, 72},
    {244, 69}, {184, 70}, {266, 116}, {228, 110}, {320, 108}, {310, 150}, {354, 128}}};
// clang-format on

ActionPtr randomRoute(Vec2 offset) {
  std::vector<ActionPtr> moves(kStopsOnRoute);
  // Stops are drawn independently, so one can come up twice running, and the light then rests
  // there for that move.
  for (ActionPtr& move : moves) move = moveTo(2, randomOf(kStops) + offset);
  return sequence(std::move(moves));
}

}  // namespace

void addDanceFloorLights(Node& screen, Vec2 offset) {
  const auto colours = numberedPictures("Ph18_Lighting_%d.png", 3);
  for (std::size_t number = 1; number <= kLights; ++number) {
    Sprite& light = createSprite(screen, colours.front(), kStops[number] + offset, 1);
    // The pause is drawn once for each light and then repeated, which lets their colour changes
    // drift apart.
    light.run(forever(sequence(delay(randomBetween(0.5f, 1)), animate(colours, 0.6f))));
    light.run(forever(randomRoute(offset)));
  }
}

}  // namespace kh
