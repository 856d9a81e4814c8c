/*
 * Handles dragging bites from the dishes to two diners and reports when both have eaten. A picked
 * dish sets `held_` and puts its bite under the finger; while that is set, drags move the bite and
 * test it against the diners not yet fed. Feeding shows the bite in the diner's hand and ends the
 * drag, so the second diner needs a new pick. The seats are static, since the diners keep
 * references to them.
 */
#include "chapters/dinner/eating/feeding.h"

#include <fmt/core.h>

#include "runtime/skeletons.h"

namespace kh {
namespace {

constexpr Vec2 kDishPositions[] = {{372, 345}, {694, 345}, {494, 348}, {585, 348}};

constexpr int kRingZ = 10;
constexpr int kDragHintZ = 101;
constexpr std::size_t kDragHintLayers = 5;
constexpr float kDragHandScale = 0.6f;

// For example, course 0 with dish 3 gives "Ph17_CookingFoodCut_0_3". The name serves both as the
// picture file and as the slot on the skeleton.
std::string biteName(Course course) {
  return fmt::format("Ph17_CookingFoodCut_{}_{}", static_cast<int>(course), chosenDish(course));
}

}  // namespace

struct Feeding::Seat {
  /// The folder of the skeleton's slots for a bite in this hand.
  std::string_view hand;
  Vec2 target;
  Vec2 ring;
  Vec2 hintFrom;
  Vec2 hintTo;
};

const Feeding::Seat Feeding::kSeats[] = {
    {.hand = "Boy_Use",
     .target = {302, 381},
     .ring = {307, 396},
     .hintFrom = {352, 315},
     .hintTo = {257, 381}},
    {.hand = "Girl_Use",
     .target = {749, 379},
     .ring = {749, 379},
     .hintFrom = {664, 310},
     .hintTo = {724, 369}},
};

Feeding::Feeding(ChapterScene& scene, Skeleton& couple, std::function<void()> onFed)
    : scene_(scene),
      couple_(couple),
      onFed_(std::move(onFed)),
      diners_{{{kSeats[0], scene.add<HintAnimation>(kRingZ), scene.add<HintAnimation>(kDragHintZ)},
               {kSeats[1], scene.add<HintAnimation>(kRingZ), scene.add<HintAnimation>(kDragHintZ)}}},
      bite_(createSprite(scene, "", OffscreenPosition, 100)) {
  for (int course = 0; course < kCourses; ++course) {
    dishes_[course] =
        &createSprite(scene, dishPicture(course, chosenDish(course)), kDishPositions[course], 20);
    dishes_[course]->setScale(0.6f);
  }
  for (const Diner& diner : diners_) {
    // Hides whatever bites the skeleton holds in this hand, until feed() shows the right one.
    HideSlotSubStr(couple, diner.seat.hand);
    diner.dragHint.setHandScale(kDragHandScale);
  }
  // The table has room for five demonstrations; two diners need only the first two.
  for (std::size_t spare = diners_.size(); spare < kDragHintLayers; ++spare) {
    scene.add<HintAnimation>(kDragHintZ).setHandScale(kDragHandScale);
  }
  showDragHints(1);
}

void Feeding::showDragHints(float delaySeconds) {
  for (const Diner& diner : diners_) {
    if (!diner.fed)
      diner.dragHint.OneWayHintAnimation(delaySeconds, diner.seat.hintFrom, diner.seat.hintTo, kUntilHidden,
                                         2);
  }
}

bool Feeding::pick(Vec2 point) {
  if (isDone()) return false;
  // The other two dishes are just part of the table and cannot be picked.
  for (const Course course : {kStarter, kMainCourse}) {
    if (!dishes_[course]->contains(point)) continue;
    TapButtonSound();
    scene_.HideUI();
    for (const Diner& diner : diners_) {
      diner.dragHint.HideHint();
      if (!diner.fed) diner.ring.RoundHint(diner.seat.ring);
    }
    held_ = course;
    bite_.setPicture(biteName(course) + ".png").setPosition(point);
    return true;
  }
  return false;
}

void Feeding::drag(Vec2 point) {
  if (!held_) return;
  bite_.setPosition(point + kAboveFinger);
  for (Diner& diner : diners_) {
    // The picture of the bite has to cover the target, not the finger, which lies off it by
    // kAboveFinger. The loop must end here, because feed() empties held_ and would read it again
    // for a second diner.
    if (!diner.fed && bite_.contains(diner.seat.target)) return feed(diner);
  }
}

void Feeding::feed(Diner& diner) {
  // Set before release(), which shows the drag hints again for diners not yet fed. The slot name
  // likewise has to be built first, since release() clears held_.
  diner.fed = true;
  ShowSlot(couple_, fmt::format("{}/{}", diner.seat.hand, biteName(*held_)));
  release();
  scene_.Touch_Method(isDone() ? 1 : 0.2f);
  if (isDone()) onFed_();
}

void Feeding::release() {
  // After a feed the bite is already gone, so a further call, as when the finger lifts, changes
  // nothing.
  if (!held_) return;
  held_.reset();
  scene_.ShowUI();
  park(bite_);
  for (const Diner& diner : diners_) diner.ring.HideRoundHint();
  showDragHints(0);
}

}  // namespace kh
