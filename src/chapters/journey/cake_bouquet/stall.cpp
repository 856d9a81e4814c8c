/*
 * Keeps the sprites of the whole stock and hides things by scale 0: goods of other pages, or the
 * stall itself when closed. A tap goes to the pager first, then to the goods; a new pick recolours
 * the stock and is answered by particles or as a wrong choice. Items, pick and offer share numbers
 * from 1, so 0 can stand for no pick.
 */
#include "chapters/journey/cake_bouquet/stall.h"

#include <algorithm>

#include "chapters/common/marks.h"
#include "engine/base/random.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {

void pulseTapped(Node& node) { node.run(pulse(0.1f, 1.05f)); }

Stall::Stall(const Layout& layout, ParticleSetup& particles)
    : particles_(particles),
      pager_({.back = createSprite(*this, "Cake_Bouque_Selection_Prev.png", {315, 405}, 5),
              .next = createSprite(*this, "Cake_Bouque_Selection_Next.png", {950, 405}, 5),
              .perPage = static_cast<int>(layout.stands.size()),
              .items = static_cast<int>(layout.items.size())}),
      offer_(randomBelow(static_cast<int>(layout.items.size())) + 1) {
  for (const Vec2 stand : layout.stands) {
    createSprite(*this, layout.standPicture, stand);
    if (!layout.standFrontPicture.empty()) createSprite(*this, layout.standFrontPicture, stand, 2);
  }
  for (const Vec2 foot : layout.items) {
    const int number = static_cast<int>(items_.size()) + 1;
    Sprite& sprite = createSprite(*this, getFormatedString(layout.itemPicture, number), foot, 1);
    sprite.setAnchor({0.5f, 0});
    Sprite& tick = addTick(sprite, sprite.size().centre());
    tick.setScale(2);
    items_.push_back({number, sprite, tick});
  }
  close();
}

void Stall::open() {
  pager_.rewind();
  showPage();
  setScale(1);
}

bool Stall::tap(const Touch& touch) {
  if (!isOpen()) return false;
  if (Sprite* arrow = pager_.press(touch)) {
    TapSound();
    ScaleInOutEffectOnce(*arrow);
    showPage();
  }
  // The item already picked is passed over, so tapping it again answers false and repeats no
  // effect.
  const auto chosen = std::ranges::find_if(
      items_, [&](const Item& item) { return item.number != picked_ && item.sprite.contains(touch); });
  if (chosen == items_.end()) return false;
  pick(*chosen);
  return true;
}

void Stall::showPage() {
  for (const Item& item : items_) {
    // A pulse still running would bring an item of another page back.
    item.sprite.stopAllActions();
    // The pager counts from 0: with three to a page, item 4 is index 3, the first of page two.
    item.sprite.setScale(pager_.shows(item.number - 1) ? 1.f : 0.f);
  }
}

// picked_ must change first, since isOfferPicked() reads it. With 5 on offer, picking 3 greys it
// without a tick; picking 5 then whitens 3, greys 5 and ticks it.
void Stall::pick(const Item& chosen) {
  picked_ = chosen.number;
  for (const Item& item : items_) {
    item.sprite.setColor(item.number == picked_ ? kGreyed : kWhite);
    item.tick.setVisible(item.number == picked_ && isOfferPicked());
  }
  pulseTapped(chosen.sprite);
  if (isOfferPicked()) {
    particles_.ResetParticle(Burst::ToolComplete, chosen.sprite.position() + Vec2(0, 80));
  } else {
    playWrongChoice();
  }
}

}  // namespace kh
