/*
 * Creates the buttons of all courses once, stacked on the same five places, and turns pages or
 * changes course only by scaling them to 1 or 0. Arrow taps go to the pager and dish taps are
 * looked up in the current course alone. The thumbnail's colour is the only record here of which
 * dish is taken.
 */
#include "chapters/dinner/menu/dish_pages.h"

#include <fmt/core.h>

#include "chapters/common/marks.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr Vec2 kSlotPositions[] = {
    {133.38, 84.99}, {274.19, 84.99}, {415, 84.99}, {555.81, 84.99}, {696.62, 84.99}};
constexpr int kPerPage = std::size(kSlotPositions);

Sprite& addArrow(Node& panel, Vec2 position) {
  Sprite& arrow = createSprite(panel, "CommonNext.png", position);
  arrow.setRotation(273);
  return arrow;
}

}  // namespace

DishPages::DishPages(Node& panel)
    : pager_({.back = addArrow(panel, {28.28, 70.34}),
              .next = addArrow(panel, {769.89, 63.5}).setFlippedY(true),
              .perPage = kPerPage,
              .items = kDishes}) {
  for (int course = 0; course < kCourses; ++course) {
    for (int dish = 0; dish < kDishes; ++dish) {
      // Dishes 2 and 7 share place 2: both are put at (415 - 15, 84.99 - 15) = (400, 69.99).
      Sprite& button =
          createSprite(panel, "P11_Cooking_PanelBtn.png", kSlotPositions[dish % kPerPage] - Vec2(15, 15), 2);
      Sprite& thumb = createSprite(button, fmt::format("P11_Cooking_Thumb_{}_{}.png", course, dish),
                                   {button.size().width / 2, 10}, 2);
      thumb.setAnchor({0.5f, 0}).setColor(dish == 0 ? kGreyed : kWhite);
      dishButtons_[course][dish] = {&button, &thumb};
    }
  }
  showPage();
}

void DishPages::ChangePanel(int course) {
  course_ = course;
  // Must come before `showPage`, which asks the pager what is on the page.
  pager_.rewind();
  showPage();
}

void DishPages::showPage() {
  for (int course = 0; course < kCourses; ++course) {
    for (int dish = 0; dish < kDishes; ++dish) {
      // `pressDish` does not ask the pager which page is open, so it relies on this scale to tell
      // dish 2 from dish 7 in the same place.
      dishButtons_[course][dish].button->setScale(course == course_ && pager_.shows(dish) ? 1 : 0);
    }
  }
}

bool DishPages::pressArrow(const Touch& touch) {
  Sprite* arrow = pager_.press(touch);
  if (!arrow) return false;
  TapButtonSound();
  TapEffect(*arrow);
  showPage();
  return true;
}

std::optional<int> DishPages::pressDish(const Touch& touch) {
  for (int dish = 0; dish < kDishes; ++dish) {
    const auto [button, thumb] = dishButtons_[course_][dish];
    if (thumb->color() != kWhite || !button->contains(touch)) continue;
    // Whitening the whole course first leaves exactly one grey dish in it, and the other courses
    // keep theirs.
    for (const DishButton& each : dishButtons_[course_]) each.thumb->setColor(kWhite);
    thumb->setColor(kGreyed);
    TapEffect(*button);
    playChoiceTap();
    return dish;
  }
  return std::nullopt;
}

}  // namespace kh
