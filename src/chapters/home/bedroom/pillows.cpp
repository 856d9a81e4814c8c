#include "chapters/home/bedroom/pillows.h"

namespace kh {
namespace {

struct PillowLayout {
  std::string_view picture;
  Vec2 position;
  Vec2 tidyPosition;
  float tidyRotation;
  std::string_view tidyPicture = picture;
};

constexpr PillowLayout kPillows[] = {
    {"Ph2_Pillow_1.png", {782, 443}, {762, 452}, 344},
    {"Ph2_Pillow_2.png", {362, 429}, {370, 435}, 10},
    {"Ph2_Pillow_3.png", {513, 408}, {478, 448}, 16},
    {"Ph2_Pillow_4.png", {427, 411}, {450, 432}, 340},
    {"Ph2_Pillow_5.png", {582, 398}, {386, 427}, 0, "Ph2_Pillow_55.png"},
};

}  // namespace

Pillows::Pillows(HouseworkScene& scene, std::function<void()> onTidy)
    : scene_(scene), onTidy_(std::move(onTidy)) {
  for (const PillowLayout& pillow : kPillows)
    pillows_.push_back({createSprite(scene, pillow.picture, pillow.position)});
}

void Pillows::offer(std::size_t index) {
  pillows_[index].state = State::Offered;
  scene_.objectHint(index).ShowArrowHint(kPillows[index].position + Vec2(0, 65), 90, 0.2f, Bob::Down);
}

bool Pillows::tap(Vec2 point) {
  const auto pillow = std::ranges::find_if(pillows_, [point](const Pillow& each) {
    return each.state == State::Offered && each.sprite.contains(point);
  });
  if (pillow == pillows_.end()) return false;
  const auto index = static_cast<std::size_t>(pillow - pillows_.begin());

  scene_.handHint().HideHint();
  TapButtonSound();
  scene_.Touch_Method(0.2f);
  scene_.AppreciationVocal();
  putInPlace(index);
  if (index == 0) {
    for (std::size_t other = 1; other < pillows_.size(); ++other) offer(other);
    scene_.handHint().ShowTapHintHand(kPillows[1].position, 0, 0.2f);
  }
  if (std::ranges::all_of(pillows_, [](const Pillow& each) { return each.state == State::Placed; }))
    onTidy_();
  return true;
}

void Pillows::putInPlace(std::size_t index) {
  const PillowLayout& layout = kPillows[index];
  pillows_[index].state = State::Placed;
  pillows_[index]
      .sprite.setPicture(layout.tidyPicture)
      .setPosition(layout.tidyPosition)
      .setRotation(layout.tidyRotation);
  scene_.objectHint(index).HideArrowHint();
  scene_.particles().ResetParticle(Burst::ToolComplete, layout.tidyPosition);
}

}  // namespace kh
