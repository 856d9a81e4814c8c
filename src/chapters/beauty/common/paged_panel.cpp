#include "chapters/beauty/common/paged_panel.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/storage/files.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr Color kMarked{100, 100, 100};
constexpr int kActive = 255;
constexpr int kDimmed = 150;
constexpr int kGone = 0;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

PagedPanel::PagedPanel(const Look& look) : next_(addPiece(look.next)), back_(addPiece(look.back)) {
  addPiece(look.tray).setZ(-1);
}

Sprite& PagedPanel::addPiece(const Piece& piece) {
  Sprite& sprite = createSprite(*this, piece.picture, piece.point);
  sprite.setRotation(piece.rotation);
  return sprite;
}

void PagedPanel::slide(ActionPtr move) {
  stopAllActions();
  run(std::move(move));
}

void PagedPanel::addRow(const Layout& layout, const std::function<std::string(int item)>& pictureOf) {
  std::vector<Sprite*>& thumbs = rows_.emplace_back(Row{layout, {}}).thumbs;
  for (int item = 1; item <= layout.mostItems && files().exists(pictureOf(item)); ++item) {
    Sprite& thumb = createSprite(*this, pictureOf(item), layout.places[thumbs.size() % layout.places.size()]);
    thumb.setScale(0);
    thumbs.push_back(&thumb);
  }
}

void PagedPanel::showRow(int row) {
  for (Sprite* thumb : shownRow().thumbs) {
    thumb->stopAllActions();
    thumb->setScale(0);
  }
  row_ = row;
  page_ = 0;
  for (Sprite* thumb : thumbsOn(page_)) thumb->setScale(1);
  const bool hasArrows = shownRow().layout.hasArrows;
  next_.setOpacity(hasArrows ? kActive : kGone);
  back_.setOpacity(hasArrows ? kDimmed : kGone);
}

bool PagedPanel::turnPage(const Touch& touch) {
  const auto isPressed = [&](const Sprite& arrow) {
    return arrow.opacity() == kActive && arrow.contains(touch);
  };
  const bool onwards = isPressed(next_);
  if (!onwards && !isPressed(back_)) return false;

  TapSound();
  TapEffect(onwards ? next_ : back_);
  turnTo(page_ + (onwards ? 1 : -1));
  next_.setOpacity(onwards && thumbsOn(page_ + 1).empty() ? kDimmed : kActive);
  back_.setOpacity(page_ == 0 ? kDimmed : kActive);
  return true;
}

void PagedPanel::turnTo(int page) {
  for (Sprite* thumb : thumbsOn(page_)) {
    thumb->stopAllActions();
    thumb->run(bounceInOut(scaleTo(kTurnSeconds, 0)));
  }
  page_ = page;
  for (Sprite* thumb : thumbsOn(page_)) {
    thumb->stopAllActions();
    thumb->run(bounceInOut(sequence(delay(kTurnSeconds), scaleTo(kTurnSeconds, 1))));
  }
}

std::optional<int> PagedPanel::slotAt(const Touch& touch) const {
  const auto thumbs = thumbsOn(page_);
  const auto hit = std::ranges::find_if(thumbs, [&](const Sprite* thumb) { return thumb->contains(touch); });
  if (hit == thumbs.end()) return std::nullopt;
  return page_ * shownRow().layout.perPage + static_cast<int>(hit - thumbs.begin());
}

void PagedPanel::ripple() {
  float wait = 0;
  for (Sprite* thumb : thumbsOn(page_)) {
    thumb->run(bounceInOut(sequence(delay(wait), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))));
    wait += 0.3f;
  }
}

void PagedPanel::mark(int row, int slot) {
  int each = 0;
  for (Sprite* thumb : rows_.at(static_cast<std::size_t>(row)).thumbs)
    thumb->setColor(each++ == slot ? kMarked : kWhite);
}

bool PagedPanel::isMarked(int slot) const { return thumb(slot).color() == kMarked; }

std::span<Sprite* const> PagedPanel::thumbsOn(int page) const {
  const std::span thumbs(shownRow().thumbs);
  const auto perPage = static_cast<std::size_t>(shownRow().layout.perPage);
  const std::size_t first = std::min(static_cast<std::size_t>(page) * perPage, thumbs.size());
  return thumbs.subspan(first, std::min(perPage, thumbs.size() - first));
}

}  // namespace kh
