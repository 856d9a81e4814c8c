#include "chapters/home/phone_cleanup/paged_tray.h"

#include <array>
#include <utility>

#include "engine/action/actions.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr std::array kRowHeights{600, 475, 350, 225};
constexpr int kPerPage = kRowHeights.size();

Sprite& addAt(Node& tray, std::string_view picture, int y, int z = 0) {
  return createSprite(tray, picture, {70 - game.I5_Width, y}, z);
}

ActionPtr pulsing() { return forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))); }

}  // namespace

PagedTray::PagedTray(std::string_view pictures, int count)
    : upperArrow_(addAt(*this, "CommonNext.png", 690)), lowerArrow_(addAt(*this, "CommonPrevious.png", 130)) {
  addAt(*this, "CommonPennal.png", 410, -1);
  for (int i = 0; i < count; ++i) {
    items_.push_back(&addAt(*this, getFormatedString(pictures, i + 1), kRowHeights.at(i % kPerPage)));
  }
  rewind();
}

std::optional<int> PagedTray::itemAt(const Touch& touch) const {
  for (int number = 1; number <= std::ssize(items_); ++number) {
    if (item(number).opacity() != kDimmed && item(number).contains(touch)) return number;
  }
  return std::nullopt;
}

bool PagedTray::pressArrow(const Touch& touch) {
  const bool back = page_ > 0 && upperArrow_.contains(touch);
  const bool forward = page_ < lastPage() && lowerArrow_.contains(touch);
  if (!back && !forward) return false;

  acknowledge(back ? upperArrow_ : lowerArrow_);
  turnTo(back ? page_ - 1 : page_ + 1);
  for (int number = 1; number <= std::ssize(items_); ++number) {
    item(number).setScale(0);
    if (isOnPage(number)) item(number).run(number == beckoning_ ? pulsing() : scaleTo(0.2f, 1));
  }
  return true;
}

void PagedTray::rewind() { turnTo(0); }

void PagedTray::beckonWith(int number) {
  beckoning_ = number;
  item(number).stopAllActions();
  if (isOnPage(number)) item(number).run(pulsing());
}

void PagedTray::stopBeckoning() {
  if (const auto number = std::exchange(beckoning_, std::nullopt)) rest(*number);
}

void PagedTray::acknowledge(Node& button) {
  TapSound();
  button.run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
}

bool PagedTray::isOnPage(int number) const { return (number - 1) / kPerPage == page_; }

int PagedTray::lastPage() const { return (static_cast<int>(items_.size()) - 1) / kPerPage; }

void PagedTray::turnTo(int page) {
  page_ = page;
  upperArrow_.setOpacity(page_ > 0 ? 255 : kDimmed);
  lowerArrow_.setOpacity(page_ < lastPage() ? 255 : kDimmed);
  for (int number = 1; number <= std::ssize(items_); ++number) rest(number);
}

void PagedTray::rest(int number) const {
  item(number).stopAllActions();
  item(number).setScale(isOnPage(number) ? 1 : 0);
}

}  // namespace kh
