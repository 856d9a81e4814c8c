/*
 * Moves a book from bed to shelf using two sprites, one lying on the bed and one that waits
 * offscreen until it is carried. `offer` allows picking, `pick` swaps the sprites, and `drag` ends
 * the job once the carried book covers the shelf point. A `release` before that puts everything
 * back and shows the hint again.
 */
#include "chapters/home/bedroom/bed_book.h"

namespace kh {
namespace {

constexpr Vec2 kShelf{68, 360};
constexpr Vec2 kPlaceOnShelf{65, 361};

}  // namespace

BedBook::BedBook(HouseworkScene& scene, std::function<void()> onShelved)
    : scene_(scene),
      onShelved_(std::move(onShelved)),
      onBed_(createSprite(scene, "Ph2_Pillow_6.png", {710, 372})),
      carried_(createSprite(scene, "Ph2_UseBook.png", OffscreenPosition, 50)) {}

void BedBook::offer() {
  state_ = State::OnBed;
  showTheWay(1);
}

void BedBook::showTheWay(float delaySeconds) {
  scene_.handHint().OneWayHintAnimation(delaySeconds, {712, 321}, {56, 314}, kUntilHidden, 2);
}

bool BedBook::pick(Vec2 point) {
  if (state_ != State::OnBed || !onBed_.contains(point)) return false;
  state_ = State::Carried;
  scene_.handHint().HideHint();
  TapButtonSound();
  scene_.HideUI();
  onBed_.setVisible(false);
  carried_.setPosition(point);
  scene_.objectHint(0).RoundHint(kShelf);
  return true;
}

void BedBook::drag(Vec2 point) {
  if (!isHolding()) return;
  // The book's picture has to cover the shelf point, not the finger, which is kept `kAboveFinger`
  // away from it.
  if (!carried_.setPosition(point + kAboveFinger).contains(kShelf)) return;
  // Changes the state before the callback runs, so the finger's later `release` finds nothing held
  // and leaves the book on the shelf.
  letGo(State::Shelved, kPlaceOnShelf);
  scene_.particles().ResetParticle(Burst::ToolComplete, kShelf);
  onShelved_();
}

void BedBook::release() {
  if (!isHolding()) return;
  audio().stopEffect(game.TagSFX);
  letGo(State::OnBed, OffscreenPosition);
  onBed_.setVisible(true);
  showTheWay(0.2f);
}

// Shared ending of a carry, shelved or dropped: it takes back the hidden UI and the shelf hint
// that `pick` set up.
void BedBook::letGo(State state, Vec2 carriedPosition) {
  state_ = state;
  carried_.setPosition(carriedPosition);
  scene_.hideObjectHints();
  scene_.ShowUI();
  scene_.Touch_Method(0.2f);
}

}  // namespace kh
