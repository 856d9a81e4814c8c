#include "chapters/common/decorated_bedroom.h"

#include <fmt/format.h>

#include "chapters/common/bedroom_backdrop.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct Place {
  Vec2 position;
  /// The scale it shrinks to now and then; 1 for a thing that keeps still.
  float breath = 1;
};

constexpr Place kPlaces[kHouseDecorationCategories] = {
    {{359, 598}}, {{612, 492}}, {{342, 432}}, {{538, 422}}, {{549, 539}, 0.97f}, {{453, 611}, 0.98f}};

}  // namespace

DecoratedBedroom::DecoratedBedroom(Node& scene) {
  addBedroomBackdrop(scene);
  for (int category = 0; category < kHouseDecorationCategories; ++category) {
    const auto [position, breath] = kPlaces[category];
    Sprite& item = createSprite(scene, "", position, 1);
    if (breath < 1)
      item.run(forever(sequence(scaleTo(1, breath), scaleTo(1, 1), delay(randomBetween(1, 5)))));
    items_[category] = &item;
  }
}

const Sprite& DecoratedBedroom::decorate(int category, int choice) {
  game.selectedSubPanelHouseDecoration[category] = choice;
  return items_[category]->setPicture(fmt::format("Ph3_UseItem_{}_{}.png", category + 1, choice + 1));
}

void DecoratedBedroom::decorateAsChosen() {
  for (int category = 0; category < kHouseDecorationCategories; ++category) {
    const int choice = game.selectedSubPanelHouseDecoration[category];
    decorate(category, choice == kNoDecoration ? 0 : choice);
  }
}

}  // namespace kh
