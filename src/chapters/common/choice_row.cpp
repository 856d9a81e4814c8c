#include "chapters/common/choice_row.h"

#include <fmt/core.h>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {

ChoiceRow::ChoiceRow(Node& panel, std::string_view pictures, std::span<const Vec2> points)
    : pictures_(pictures) {
  for (const Vec2 point : points) thumbs_.push_back(&createSprite(panel, "", point));
  show(0, -1);
}

void ChoiceRow::show(int category, int current) {
  for (int choice = 0; choice < std::ssize(thumbs_); ++choice) {
    Sprite& thumb = *thumbs_[choice];
    thumb.stopAllActions();
    thumb.setPicture(fmt::format(fmt::runtime(pictures_), category + 1, choice + 1));
    thumb.setScale(1).setColor(choice == current ? kDarkGreyed : kWhite);
  }
}

void ChoiceRow::setY(float y) {
  for (Sprite* thumb : thumbs_) thumb->setY(y);
}

std::optional<int> ChoiceRow::press(const Touch& touch) {
  const auto pressed = std::ranges::find_if(
      thumbs_, [&](const Sprite* thumb) { return thumb->color() == kWhite && thumb->contains(touch); });
  if (pressed == thumbs_.end()) return std::nullopt;
  for (Sprite* thumb : thumbs_) thumb->setColor(kWhite);
  TapEffect(**pressed);
  playChoiceTap();
  (*pressed)->run(tintTo(0.4f, kDarkGreyed));
  return static_cast<int>(pressed - thumbs_.begin());
}

}  // namespace kh
