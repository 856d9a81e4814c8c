/*
 * Keeps rows of thumbnail sprites, all created up front at scale 0, and reveals one page by
 * scaling its sprites to 1. The pager holds the page number, and thumbsOnShow() turns it into a
 * span of the current row, on which showing, turning, touching and rippling all rely. Rows must be
 * added before one is shown or touched, because rows_.at() throws for a row that does not exist.
 */
#include "chapters/beauty/common/paged_panel.h"

#include <algorithm>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "engine/storage/files.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

PagedPanel::PagedPanel(const Look& look)
    : pager_({.back = addPiece(look.back), .next = addPiece(look.next), .perPage = 1, .items = 0}) {
  // Added after the arrows, so it needs the lower depth to lie behind them.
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
    // The places repeat on each page: with four of them, the sixth thumbnail goes to the second
    // place.
    Sprite& thumb = createSprite(*this, pictureOf(item), layout.places[thumbs.size() % layout.places.size()]);
    thumb.setScale(0);
    thumbs.push_back(&thumb);
  }
}

void PagedPanel::showRow(int row) {
  // This still hides the old row; row_ changes only afterwards. Stopping the actions keeps an
  // unfinished page turn from scaling a thumbnail up again.
  for (Sprite* thumb : shownRow().thumbs) {
    thumb->stopAllActions();
    thumb->setScale(0);
  }
  row_ = row;
  const auto& [layout, thumbs] = shownRow();
  if (layout.hasArrows) {
    // The first page always leads on, if only to an empty one.
    pager_.restart(layout.perPage, std::max(static_cast<int>(thumbs.size()), layout.perPage + 1));
  } else {
    pager_.restart(layout.perPage, 0);
    pager_.backArrow().setOpacity(0);
    pager_.nextArrow().setOpacity(0);
  }
  for (Sprite* thumb : thumbsOnShow()) thumb->setScale(1);
}

bool PagedPanel::turnPage(const Touch& touch) {
  // Taken before press(), which moves the pager to the new page.
  const auto leaving = thumbsOnShow();
  Sprite* arrow = pager_.press(touch);
  if (!arrow) return false;

  TapSound();
  TapEffect(*arrow);
  for (Sprite* thumb : leaving) {
    thumb->stopAllActions();
    thumb->run(bounceInOut(scaleTo(kTurnSeconds, 0)));
  }
  for (Sprite* thumb : thumbsOnShow()) {
    thumb->stopAllActions();
    thumb->run(bounceInOut(sequence(delay(kTurnSeconds), scaleTo(kTurnSeconds, 1))));
  }
  return true;
}

std::optional<int> PagedPanel::slotAt(const Touch& touch) const {
  const auto thumbs = thumbsOnShow();
  const auto hit = std::ranges::find_if(thumbs, [&](const Sprite* thumb) { return thumb->contains(touch); });
  if (hit == thumbs.end()) return std::nullopt;
  // Counts from the start of the row: on page 2 with four to a page, the second thumbnail is slot
  // 2 * 4 + 1 = 9.
  return pager_.page() * shownRow().layout.perPage + static_cast<int>(hit - thumbs.begin());
}

void PagedPanel::ripple() {
  float wait = 0;
  for (Sprite* thumb : thumbsOnShow()) {
    thumb->run(bounceInOut(sequence(delay(wait), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))));
    wait += 0.3f;
  }
}

// kNoSlot matches no thumbnail, so it clears the row.
void PagedPanel::mark(int row, int slot) {
  int each = 0;
  for (Sprite* thumb : rows_.at(static_cast<std::size_t>(row)).thumbs)
    thumb->setColor(each++ == slot ? kDarkGreyed : kWhite);
}

// The colour is the only record of the mark, so tinting a thumbnail otherwise would lose it.
bool PagedPanel::isMarked(int slot) const { return thumb(slot).color() == kDarkGreyed; }

std::span<Sprite* const> PagedPanel::thumbsOnShow() const {
  const std::span thumbs(shownRow().thumbs);
  const auto perPage = static_cast<std::size_t>(shownRow().layout.perPage);
  // Clamped for a page beyond the thumbnails: with three of them and four to a page, page 1 starts
  // at 3 and is empty.
  const std::size_t first = std::min(static_cast<std::size_t>(pager_.page()) * perPage, thumbs.size());
  return thumbs.subspan(first, std::min(perPage, thumbs.size() - first));
}

}  // namespace kh
