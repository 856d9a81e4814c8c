/*
 * Draws the close-up girl as a stack of layers and keeps each choice as the tag of that layer's
 * sprite. Items count from 1, while kPlain and kNothing mark a layer without one. ChangeItem
 * compares the tag with the tapped item and then calls wear or takeOff, which keep tag, picture
 * and visibility in step. The closed eyes are a layer of their own that follows the eyelash and
 * eyeshadow choices and is shown by setEyesClosed.
 */
#include "chapters/beauty/models/makeup_character.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

using enum MakeupLayer;

constexpr int kEyelidsTag = 555;

// The others have a plain picture to go back to, or like the hair are always there.
bool isOptional(MakeupLayer layer) {
  return layer == Eyeshadow || layer == Blush || layer == Earrings || layer == Necklace;
}

// Depends on the order of MakeupLayer: the layers up to Hairstyle can be changed, and EyeBlink is
// the last of all.
bool isWithin(MakeupLayer layer, MakeupLayer last) { return layer >= EyeLens && layer <= last; }

std::string bodyPicture(int part) {
  return fmt::format("Makeup_Character_{}_{}.png", game.SelectedCharacter, part);
}

std::string blinkPicture(int eyelash) {
  return fmt::format("MakupCharacter_EB_{}_{}.png", game.SelectedCharacter, eyelash);
}

std::string eyelidsPicture(int eyeshadow) {
  return fmt::format("MakupCharacter_ShadowEB_{}_{}.png", game.SelectedCharacter, eyeshadow);
}

}  // namespace

int assetNumber(MakeupLayer layer) {
  // Counts by the category table and not by the enum: Hairstyle is at index 2 there and gives 3. A
  // layer outside the table, such as EyeBlink, gives 11.
  return static_cast<int>(std::ranges::find(kLayerOfCategory, layer) - kLayerOfCategory.begin()) + 1;
}

MakeupCharacter::MakeupCharacter() : touch_(listenToTouches({})) {
  touch_.moved = touch_.ended = [this](const Touch& touch) { lastTouch_ = toLocal(touch.location); };
  touch_.began = [this](const Touch& touch) {
    touch_.moved(touch);
    return true;
  };
  input().setEnabled(true);

  const auto addPicture = [this](MakeupLayer layer, std::string_view picture, Vec2 point) -> Node& {
    return *(layers_.at(static_cast<std::size_t>(layer)) = &createSprite(*this, picture, point));
  };
  const auto addLayer = [&](MakeupLayer layer, Vec2 point, int choice) {
    // An optional layer has no picture 0, so it starts hidden with picture 1. EyeLens starts at -1
    // and shows picture 0, but its tag stays -1.
    const int shown = isOptional(layer) ? 1 : std::max(choice, kPlain);
    addPicture(layer, itemPicture(layer, shown), point).setTag(choice).setVisible(!isOptional(layer));
  };

  createSprite(*this, bodyPicture(1), {499, 474});
  addLayer(EyeLens, {503, 480}, kNothing);
  createSprite(*this, bodyPicture(2), {580, 367});
  addLayer(Eyeshadow, {491, 496}, kNothing);
  addLayer(Eyebrows, {502, 550}, kPlain);
  addLayer(Eyeliner, {501, 475}, kPlain);
  addLayer(Eyelash, {500, 476}, kPlain);
  Node& blink = addPicture(EyeBlink, blinkPicture(kPlain), {501, 481}).setVisible(false);
  // A child of the blink picture, so it appears only with the closed eyes; its own visibility
  // tells whether she wears eyeshadow.
  eyelids_ = &createSprite(blink, eyelidsPicture(1), blink.size().centre());
  eyelids_->setTag(kEyelidsTag).setVisible(false);
  addLayer(Blush, {554, 380}, kNothing);
  addLayer(Lips, {482, 340}, kPlain);
  addLayer(Necklace, {523, 130}, kNothing);
  addLayer(Hairstyle, {530, 293.5f}, 1);
  addLayer(Earrings, {696, 310}, kNothing);
  addPicture(Spare, "Makeup_Character_4_4.png", OffscreenPosition).setVisible(false);
}

std::string MakeupCharacter::itemPicture(MakeupLayer layer, int n) {
  return fmt::format("Makeup_Used_{}_{}_{}.png", game.SelectedCharacter, assetNumber(layer), n);
}

int MakeupCharacter::getMaintainItem(MakeupLayer layer) const {
  return isWithin(layer, EyeBlink) ? sprite(layer).tag() : kNoSuchLayer;
}

bool MakeupCharacter::ChangeItem(MakeupLayer layer, int n) {
  const bool wasOn = isWithin(layer, EyeBlink) && sprite(layer).tag() == n;
  if (!isWithin(layer, Hairstyle)) return wasOn;

  // With item 3 on, tapping 3 again sets Lips to 0 and Blush to -1, while Hairstyle stays at 3.
  // All three return true.
  if (!wasOn || layer == Hairstyle) {
    wear(layer, n);
  } else if (isOptional(layer)) {
    takeOff(layer);
  } else {
    wear(layer, kPlain);
  }
  return wasOn;
}

void MakeupCharacter::wear(MakeupLayer layer, int n) {
  const std::string picture = itemPicture(layer, n);
  // Leaves before anything is touched, so the tag cannot name an item that is not shown.
  if (!files().exists(picture)) return;

  sprite(layer).setPicture(picture).setTag(n);
  if (isOptional(layer)) sprite(layer).setVisible(true);
  // The closed eyes have lashes of their own, which must match the open ones.
  if (layer == Eyelash) sprite(EyeBlink).setPicture(blinkPicture(n));
  if (layer == Eyeshadow) eyelids_->setPicture(eyelidsPicture(n)).setVisible(true);
}

void MakeupCharacter::takeOff(MakeupLayer layer) {
  sprite(layer).setTag(kNothing).setVisible(false);
  if (layer == Eyeshadow) eyelids_->setVisible(false);
}

void MakeupCharacter::setEyesClosed(bool closed) {
  sprite(EyeBlink).setVisible(closed);
  // The open lashes would otherwise show over the closed eyes. Only visibility changes, so the
  // choice in the tag is kept.
  sprite(Eyelash).setVisible(!closed);
}

void MakeupCharacter::Tap_Sound() { TapSound(); }

}  // namespace kh
