/*
 * Builds the full-length girl from separate pictures and changes them as she is dressed.
 * createCharacter makes each sprite once, and later calls only swap pictures or visibility, so the
 * sprite pointers stay the same. Make-up is copied from game.FullCharacter by MaintainMakeup,
 * while clothes come through ChangeItem and are recorded in game.DressupMainTain. What has a
 * picture of her own to fall back on goes back to it when taken off; the rest is hidden.
 */
#include "chapters/beauty/models/dressup_character.h"

#include <algorithm>

#include "chapters/beauty/models/makeup_character.h"
#include "engine/base/log.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

// Her own pictures, by the number in their names.
constexpr int kOwnEyes = 2, kOwnDress = 4, kOwnEyebrows = 5, kOwnEyeliner = 6, kOwnEyelashes = 7;
constexpr int kOwnClosedEyes = 8, kOwnLips = 9, kOwnHair = 11;

std::string girlPicture(int character, int part) {
  return fmt::format("Dressup_Girl_{}_{}.png", character, part);
}

std::string makeupPicture(MakeupLayer layer, int n) {
  return fmt::format("DressUp_MaintainMakeup_{}_{}.png", assetNumber(layer), n);
}

std::string itemPicture(DressupCategory category, int n) {
  return fmt::format("Dressup_Used_{}_{}.png", static_cast<int>(category) + 1, n);
}

std::string shoeBacksPicture(int n) { return fmt::format("Dressup_BackSide_{}.png", n); }
std::string eyelidsPicture(int n) { return fmt::format("DressUp_EyeBlink_EyeShaodw_{}.png", n); }

}  // namespace

DressupCharacter::DressupCharacter() : Screen({.screenName = "Glimmerfen : DressupCharacter"}) {
  createCharacter(game.SelectedCharacter);
}

void DressupCharacter::createCharacter(int character) {
  using enum DressupCategory;
  logDebug("SelectedCharacter= {}", character);
  const auto girl = [&](int part, Vec2 point, int z) {
    return &createSprite(*this, girlPicture(character, part), point, z);
  };
  // Hidden sprites still get a real picture, which stands in until an item is chosen.
  const auto hidden = [this](std::string_view picture, Vec2 point, int z) {
    Sprite& sprite = createSprite(*this, picture, point, z);
    sprite.setVisible(false);
    return &sprite;
  };

  // From back to front.
  createSprite(*this, "DropShadow.png", {545, 124}).setScale({0.7f, 1.5f});
  // The shoes are drawn as two sprites at the same point, this one made before the body.
  // ChangeItem must give both the same number.
  shoeBacks_ = &createSprite(*this, shoeBacksPicture(0), {544, 142});
  girl(1, {539, 652}, 1);
  eyes_ = girl(kOwnEyes, {539, 652}, 1);
  girl(3, {546, 438}, 1);
  dress_ = girl(kOwnDress, {561, 372}, 1);
  eyebrows_ = girl(kOwnEyebrows, {541, 675}, 1);
  eyeshadow_ = hidden(makeupPicture(MakeupLayer::Eyeshadow, 1), {545, 657}, 1);
  eyeliner_ = girl(kOwnEyeliner, {540, 652}, 1);
  eyelashes_ = girl(kOwnEyelashes, {540, 653}, 1);
  // Visible from the start, unlike the eyelids below; the first setEyesClosed(false) hides it.
  closedEyes_ = girl(kOwnClosedEyes, {541, 655}, 1);
  lips_ = girl(kOwnLips, {537, 616}, 1);
  blush_ = hidden(makeupPicture(MakeupLayer::Blush, 1), {553, 628}, 1);
  eyelids_ = hidden(eyelidsPicture(0), {539, 655}, 1);
  extraItem_ = &add<Sprite>(1);
  extraItem_->setPosition({598, 221}).setVisible(false);
  shoes_ = &createSprite(*this, itemPicture(Shoes, 0), {544, 142}, 1);
  girl(10, {580, 440}, 2);
  bracelet_ = hidden(itemPicture(Bracelet, 5), {603, 453}, 2);
  necklace_ = hidden(makeupPicture(MakeupLayer::Necklace, 1), {548, 554}, 2);
  hair_ = girl(kOwnHair, {549, 600}, 2);
  hidden(itemPicture(Shoes, 5), {628, 630}, 4);
  earrings_ = hidden(makeupPicture(MakeupLayer::Earrings, 1), {600, 611}, 6);
}

void DressupCharacter::MaintainMakeup() {
  using enum MakeupLayer;
  const auto choice = [](MakeupLayer layer) {
    // Brings kPlain (0), kNothing (-1) and kNoSuchLayer (-5) all to 0, so that n > 0 is the one
    // test for a chosen item.
    return std::max(game.FullCharacter->getMaintainItem(layer), 0);
  };
  // What she no longer wears comes off: an ornament is put away, a feature shows her own again.
  const auto adorn = [&](MakeupLayer layer, Sprite& sprite) {
    const int n = choice(layer);
    // With nothing chosen the old picture stays on the hidden sprite, and no picture numbered 0 is
    // asked for.
    if (n > 0) sprite.setPicture(makeupPicture(layer, n));
    sprite.setVisible(n > 0);
  };
  const auto paint = [&](MakeupLayer layer, Sprite& sprite, int ownPart) {
    const int n = choice(layer);
    sprite.setPicture(n > 0 ? makeupPicture(layer, n) : girlPicture(game.SelectedCharacter, ownPart));
  };

  adorn(Blush, *blush_);
  // The eyelids have a picture for 0 as well, so only the picture changes here. Their visibility
  // belongs to setEyesClosed and must not follow the eyeshadow's.
  eyelids_->setPicture(eyelidsPicture(choice(Eyeshadow)));
  adorn(Eyeshadow, *eyeshadow_);
  paint(Hairstyle, *hair_, kOwnHair);
  paint(Lips, *lips_, kOwnLips);
  paint(Eyebrows, *eyebrows_, kOwnEyebrows);
  const int eyelash = choice(Eyelash);
  // Closed eyes are drawn with their lashes, so they follow the eyelash choice along with the open
  // ones below.
  closedEyes_->setPicture(eyelash > 0 ? fmt::format("DressUp_EyeBlink_{}.png", eyelash)
                                      : girlPicture(game.SelectedCharacter, kOwnClosedEyes));
  paint(Eyelash, *eyelashes_, kOwnEyelashes);
  paint(Eyeliner, *eyeliner_, kOwnEyeliner);
  paint(EyeLens, *eyes_, kOwnEyes);
  adorn(Earrings, *earrings_);
  adorn(Necklace, *necklace_);
}

void DressupCharacter::ChangeItem(DressupCategory category, int n, bool select) {
  using enum DressupCategory;
  // The number to record: putting on item 3 stores 3, taking it off stores 0 whatever n is.
  const int worn = select ? n : 0;
  const auto showOrHide = [&](Sprite& sprite) {
    sprite.setVisible(select);
    if (select) sprite.setPicture(itemPicture(category, n));
  };

  switch (category) {
    case Dress:
      dress_->setPicture(select ? itemPicture(Dress, n) : girlPicture(game.SelectedCharacter, kOwnDress));
      break;
    case Shoes:
      // OtherShoes uses the same sprite and may have hidden it.
      if (select) shoes_->setVisible(true);
      // Shoes have a picture for 0, the one she starts with, so taking them off swaps both
      // pictures and hides neither.
      shoes_->setPicture(itemPicture(Shoes, worn));
      shoeBacks_->setPicture(shoeBacksPicture(worn));
      break;
    case Bracelet: showOrHide(*bracelet_); break;
    case ExtraItem: showOrHide(*extraItem_); break;
    case OtherShoes: showOrHide(*shoes_); break;
  }
  // Relies on Dress, Shoes and Bracelet being the first three values, 0 to 2, which are also their
  // indexes in the record. The other two categories are not recorded.
  if (category >= Dress && category <= Bracelet)
    game.DressupMainTain.at(static_cast<std::size_t>(category)) = worn;
}

void DressupCharacter::setEyesClosed(bool closed) {
  closedEyes_->setVisible(closed);
  eyelids_->setVisible(closed);
}

Vec2 DressupCharacter::positionOf(DressupCategory category) const {
  // In the order of DressupCategory, with the shoes twice because OtherShoes is drawn on their
  // sprite. A new category needs an entry here, or at() throws.
  return std::array{dress_, shoes_, bracelet_, extraItem_, shoes_}
      .at(static_cast<std::size_t>(category))
      ->position();
}

void makeGirlModels() {
  // Both constructors build picture names from game.SelectedCharacter, so it must be set before
  // this runs.
  game.DressCharacter = DressupCharacter::create();
  game.FullCharacter = std::make_shared<MakeupCharacter>();
}

}  // namespace kh
