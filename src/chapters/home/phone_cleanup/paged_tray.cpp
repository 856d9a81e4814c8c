/*
 * Lays out a column of item pictures and shows one page of them at a time by scale: 1 on the
 * current page, 0 elsewhere. The pager decides which numbers are shown, and turning, rewinding and
 * beckoning set the scales or the running actions to match. The beckoning number is remembered
 * across pages, so its pulse can start again when its page comes back.
 */
#include "chapters/home/phone_cleanup/paged_tray.h"

#include <array>
#include <utility>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "frontend/flourishes.h"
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

ActionPtr pulsing() { return forever(pulse(0.2f, 1.1f)); }

}  // namespace

PagedTray::PagedTray(std::string_view pictures, int count)
    : pager_({.back = addAt(*this, "CommonNext.png", 690),
              .next = addAt(*this, "CommonPrevious.png", 130),
              .perPage = kPerPage,
              .items = count}) {
  addAt(*this, "CommonPennal.png", 410, -1);
  for (int i = 0; i < count; ++i) {
    // Heights repeat on each page: the sixth item has i = 5, and 5 % 4 = 1 puts it at 475.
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
  Sprite* arrow = pager_.press(touch);
  if (!arrow) return false;

  acknowledge(*arrow);
  for (int number = 1; number <= std::ssize(items_); ++number) {
    // An old pulse or growth has to stop first, or it would go on scaling an item that has left
    // the page.
    item(number).stopAllActions();
    item(number).setScale(0);
    if (isOnPage(number)) item(number).run(number == beckoning_ ? pulsing() : scaleTo(0.2f, 1));
  }
  return true;
}

void PagedTray::rewind() {
  pager_.rewind();
  for (int number = 1; number <= std::ssize(items_); ++number) rest(number);
}

void PagedTray::beckonWith(int number) {
  beckoning_ = number;
  item(number).stopAllActions();
  if (isOnPage(number)) item(number).run(pulsing());
}

void PagedTray::stopBeckoning() {
  // The number is cleared as it is read, so a second call does nothing.
  if (const auto number = std::exchange(beckoning_, std::nullopt)) rest(*number);
}

void PagedTray::acknowledge(Node& button) {
  TapSound();
  button.run(pulse(0.1f, 1.1f));
}

void PagedTray::rest(int number) const {
  item(number).stopAllActions();
  item(number).setScale(isOnPage(number) ? 1 : 0);
}

}  // namespace kh
