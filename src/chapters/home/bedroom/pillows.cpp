/*
 * Lets the pillows be tapped into their places, the first one before the rest. This class looks
 * after the order and the hints, while a TidyUp holds the sprites and finds the one at a point. An
 * index into kPillows is also used as an index into the TidyUp, so both must be filled in the same
 * order.
 */
#include "chapters/home/bedroom/pillows.h"

namespace kh {
namespace {

struct PillowLayout {
  std::string_view picture;
  Vec2 position;
  TidyUp::Place place;
};

constexpr PillowLayout kPillows[] = {
    {"Ph2_Pillow_1.png", {782, 443}, {{762, 452}, 344}},
    {"Ph2_Pillow_2.png", {362, 429}, {{370, 435}, 10}},
    {"Ph2_Pillow_3.png", {513, 408}, {{478, 448}, 16}},
    {"Ph2_Pillow_4.png", {427, 411}, {{450, 432}, 340}},
    {"Ph2_Pillow_5.png", {582, 398}, {{386, 427}, 0, "Ph2_Pillow_55.png"}},
};

}  // namespace

Pillows::Pillows(HouseworkScene& scene, std::function<void()> onTidy)
    : scene_(scene), onTidy_(std::move(onTidy)), pillows_(scene) {
  for (const PillowLayout& pillow : kPillows)
    pillows_.add(createSprite(scene, pillow.picture, pillow.position), pillow.place);
}

void Pillows::offer(std::size_t index) { pillows_.offer(index, 65, 0.2f); }

bool Pillows::tap(Vec2 point) {
  const std::optional<std::size_t> tapped = pillows_.thingAt(point);
  if (!tapped) return false;
  scene_.handHint().HideHint();
  TapButtonSound();
  scene_.Touch_Method(0.2f);
  pillows_.putInPlace(*tapped);
  if (*tapped == 0) {
    for (std::size_t other = 1; other < pillows_.size(); ++other) offer(other);
    // The hand only suggests pillow 1, where it still lies untidied; pillows 2 to 4 have been
    // offered as well.
    scene_.handHint().ShowTapHintHand(kPillows[1].position, 0, 0.2f);
  }
  if (pillows_.isDone()) onTidy_();
  return true;
}

}  // namespace kh
