/*
 * Scatters three numbered groups of sprites over a room and keeps each one pulsing at its own
 * interval until settle stops them. A sprite's place in its table sets its picture number, its
 * depth and the number callers fetch it by, so reordering a table changes all three.
 */
#include "chapters/home/find_phone/clutter.h"

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "frontend/flourishes.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr Vec2 kBackSide[] = {{242, 417}, {325, 444}, {320, 296}, {999, 355}, {982, 271}, {977, 191}};
constexpr Vec2 kFood[] = {{654, 237}, {555, 222}, {736, 215}, {472, 225}, {662, 202},
                          {730, 181}, {804, 201}, {561, 155}, {666, 131}};
// The second entry is off screen but keeps its place, so that the fifth is still the phone.
constexpr Vec2 kSofa[] = {{807, 392}, OffscreenPosition, {688, 373}, {590, 324},
                          {411, 376}, {466, 353},        {586, 388}};

// Each lies in front of the one before, the first just above `z`.
std::vector<Sprite*> strew(Node& room, std::string_view pictures, std::span<const Vec2> points, int z) {
  std::vector<Sprite*> things;
  for (int number = 1; const Vec2 point : points) {
    Sprite& thing = createSprite(room, getFormatedString(pictures, number), point, z + number);
    // From 5 to 12 s, drawn once for each thing.
    const auto rest = static_cast<float>(5 + randomBelow(8));
    thing.run(forever(sequence(delay(rest), pulse(0.3f, 0.9f))));
    things.push_back(&thing);
    ++number;
  }
  return things;
}

}  // namespace

// Depths come out as 1 to 6, 21 to 29 and 12 to 18, so the food is in front.
Clutter::Clutter(Node& room)
    : backSide_(strew(room, "Ph4_BackSideObj_%d.png", kBackSide, 0)),
      food_(strew(room, "Ph4_FoodItemObj_%d.png", kFood, 20)),
      sofa_(strew(room, "Ph4_SofaObj_%d.png", kSofa, 11)) {}

void Clutter::settle() {
  for (const auto* group : {&backSide_, &food_, &sofa_}) {
    // Stopping can catch a thing in mid-pulse, so its scale is reset.
    for (Sprite* thing : *group) thing->setScale(1).stopAllActions();
  }
}

}  // namespace kh
