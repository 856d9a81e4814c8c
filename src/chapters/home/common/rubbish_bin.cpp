/*
 * Runs a drag-and-drop activity: pick lifts an item, drag moves it with the finger, and it is
 * either swallowed on touching the mouth or sent home by release. An item's depth doubles as its
 * state, since only one at the lying depth can be picked. held_ points into items_, which is
 * filled in the constructor and must not grow afterwards. The layout is kept by reference and has
 * to outlive the bin.
 */
#include "chapters/home/common/rubbish_bin.h"

#include <utility>

#include "runtime/custom_actions.h"

namespace kh {
namespace {

constexpr int kGhostOpacity = 150;

}  // namespace

RubbishBin::RubbishBin(HouseworkScene& scene, const Layout& layout, HintAnimation& arrow,
                       std::function<void()> onFull)
    : scene_(scene),
      layout_(layout),
      onFull_(std::move(onFull)),
      arrow_(arrow),
      back_(createSprite(scene, "Ph2_DustbinDown.png", layout.bin, layout.z.back)),
      front_(createSprite(scene, "Ph2_DustbinFront.png", layout.bin, layout.z.front)),
      ghost_(createSprite(scene, "", OffscreenPosition, 50)) {
  ghost_.setVisible(false).setOpacity(kGhostOpacity);
  for (int number = 1; const Vec2 home : layout.items) {
    items_.push_back(
        {number, createSprite(scene, getFormatedString(layout.lyingPicture, number), home, layout.z.lying),
         home});
    ++number;
  }
}

// Item numbers start at 1 and hint layers at 0, so item 1 uses layer 0.
HintAnimation& RubbishBin::hintAt(const Item& item) const { return scene_.objectHint(item.number - 1); }

void RubbishBin::bringIn(float demonstrationDelay) {
  slideBin(layout_.slideIn, backOut, "object in.mp3");
  ghost_.after(demonstrationDelay, [this] { ShowIndication(); });
}

void RubbishBin::slideBin(float across, ActionPtr (*ease)(ActionPtr), std::string_view sound) {
  // The moves are relative, so slideOut counts from where slideIn ended. The sound waits the same
  // second as the halves.
  for (Sprite* half : {&back_, &front_}) half->run(sequence(delay(1), ease(moveBy(0.5f, {across, 0}))));
  scene_.after(1, [sound] { audio().playEffect(sound); });
}

void RubbishBin::ShowIndication() {
  // Chosen afresh each round, so the ghost moves on once an item is binned. The chain ends when
  // every item is parked.
  const auto item = std::ranges::find_if(items_, [](const Item& each) { return !isParked(each.sprite); });
  if (item == items_.end()) return;
  ghost_.setPicture(getFormatedString(layout_.carriedPicture, item->number));
  ghost_.run(sequence(place(item->sprite.position()), show(), jumpTo(1.2f, layout_.ghostLanding, 100), hide(),
                      [this] { ShowIndication(); }));
}

bool RubbishBin::pick(Vec2 point) {
  // One that is still in the air, to the bin or back, is out of reach.
  const auto item = std::ranges::find_if(items_, [this, point](const Item& each) {
    return each.sprite.contains(point) && each.sprite.z() == layout_.z.lying;
  });
  if (item == items_.end()) return false;
  held_ = &*item;
  TapButtonSound();
  scene_.HideUI();
  item->sprite.setPicture(getFormatedString(layout_.carriedPicture, item->number)).setZ(layout_.z.carried);
  arrow_.ShowArrowHint(layout_.arrow, 90, 0, Bob::Down);
  hintAt(*item).setVisible(false);
  return true;
}

void RubbishBin::drag(Vec2 point) {
  if (!held_) return;
  held_->sprite.setPosition(point + kAboveFinger);
  // held_ is cleared before the item is swallowed, so a later drag or release finds nothing to act
  // on.
  if (held_->sprite.boundingBox().intersects(layout_.mouth)) swallow(*std::exchange(held_, nullptr));
}

void RubbishBin::swallow(Item& item) {
  // The ghost's loop goes on unseen and becomes visible again after 1.1 s.
  ghost_.setOpacity(0).run(sequence(delay(1.1f), fadeTo(0, kGhostOpacity)));
  audio().playEffect("object put.mp3");
  scene_.ShowUI();
  arrow_.HideHint();
  hintAt(item).HideArrowHint();
  // pick hid this layer. It is shown again because TidyUp may use the same layer later.
  hintAt(item).setVisible(true);
  scene_.Touch_Method(0.6f);
  item.sprite.run(sequence(together(rotateBy(0.5f, 360), jumpTo(0.5f, layout_.landing, 80)),
                           SkZorderLocal::create(layout_.z.back), place(OffscreenPosition)));
  scene_.particles().ResetParticle(Burst::ToolComplete, layout_.landing, 0.5f);
  scene_.AppreciationVocal();
  // Counted before the item lands. Its flight takes 0.5 s and the bin waits 1 s, so the last item
  // is in before the bin moves.
  if (++binned_ == items_.size()) sendAway();
}

void RubbishBin::sendAway() {
  // This also drops the pending fade, so the ghost stays at the opacity 0 that swallow gave it.
  ghost_.stopAllActions();
  scene_.Touch_Method(2.5f);
  slideBin(layout_.slideOut, backIn, "object out.mp3");
  onFull_();
}

void RubbishBin::release() {
  if (!held_) return;
  const Item& item = *std::exchange(held_, nullptr);
  audio().stopEffect(game.TagSFX);
  arrow_.HideHint();
  scene_.ShowUI();
  scene_.Touch_Method(0.33f);
  hintAt(item).run(sequence(delay(0.33f), show()));
  // The depth comes back last, so the item cannot be picked again until it is home.
  item.sprite.run(sequence(moveTo(0.3f, item.home),
                           SkImageChange::create(getFormatedString(layout_.lyingPicture, item.number)),
                           SkZorderLocal::create(layout_.z.lying)));
}

}  // namespace kh
