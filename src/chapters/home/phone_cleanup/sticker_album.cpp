/*
 * Carries a sticker from a paged tray to one of five slots on a phone. Taking one loads its
 * picture into a single sprite that follows the finger; each move tests that sprite against the
 * slots, and a hit shows the slot's own sticker with that picture, while letting go elsewhere
 * sends the sprite back. A slot counts as filled when its sticker is visible, so visibility is
 * state here and not just looks.
 */
#include "chapters/home/phone_cleanup/sticker_album.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr int kStickers = 20;
/// Keeps the sticker in view above the finger.
constexpr Vec2 kLift{0, 70};

// Close is enough: the sticker's square runs from 8 units below its centre to 7 above on both
// axes, and has only to meet the slot's.
bool meets(Vec2 sticker, Vec2 slot) {
  return Rect(sticker - Vec2(8, 8), {15, 15}).intersects(Rect::around(slot, {10, 10}));
}

}  // namespace

StickerAlbum::StickerAlbum(Node& scene)
    : tray_(scene.add<PagedTray>(10, "PhoneClean_StickerThumb_%d.png", kStickers)),
      closeButton_(createSprite(tray_, "CommonPanelHideBTN.png", {tray_.item(1).position().x + 70, 680})),
      inHand_(createSprite(scene, stickerPicture(1), OffscreenPosition, 1000)) {
  tray_.setPosition(kTrayAway);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Sprite& sticker = createSprite(scene, stickerPicture(static_cast<int>(i) + 1), kStickerSlots[i], 10);
    Sprite& arrow = createSprite(scene, "Arrow_Indication.png", kStickerSlots[i] + Vec2(0, 40), 100);
    sticker.setVisible(false);
    arrow.setScale(0.7f).setVisible(false);
    arrow.run(forever(sequence(moveBy(0.5f, {0, -10}), moveBy(0.5f, {0, 10}))));
    slots_[i] = {&sticker, &arrow};
  }
}

bool StickerAlbum::pressClose(const Touch& touch) {
  if (!closeButton_.contains(touch)) return false;
  PagedTray::acknowledge(closeButton_);
  return true;
}

void StickerAlbum::take(const Touch& touch) {
  held_ = tray_.itemAt(touch);
  if (!held_) return;
  playCategoryTap();
  park(inHand_).stopAllActions();  // The one before may still be on its way back.
  inHand_.setPicture(tray_.item(*held_).picture());
  // Only empty slots get an arrow, though a filled one also accepts a sticker.
  for (const Slot& slot : slots_) slot.arrow->setVisible(!slot.sticker->isVisible());
}

std::optional<std::size_t> StickerAlbum::carry(Vec2 finger) {
  inHand_.setPosition(finger + kLift);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!meets(inHand_.position(), kStickerSlots[i])) continue;
    stickerOn(i) = held_.value();
    slots_[i].sticker->setPicture(stickerPicture(stickerOn(i))).setVisible(true);
    park(inHand_);
    letGo();
    return i;
  }
  return std::nullopt;
}

void StickerAlbum::putBack() {
  // Throws if nothing is held, so callers ask isHolding first.
  const Vec2 home = tray_.item(held_.value()).position();
  // After a tap without a move the sprite is still parked, and there is nothing to glide back.
  if (!isParked(inHand_)) inHand_.run(sequence(moveTo(0.2f, home), place(OffscreenPosition)));
  letGo();
}

bool StickerAlbum::isPhoneFull() const {
  return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.sticker->isVisible(); });
}

void StickerAlbum::letGo() {
  held_.reset();
  for (const Slot& slot : slots_) slot.arrow->setVisible(false);
}

}  // namespace kh
