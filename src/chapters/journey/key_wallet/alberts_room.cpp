/*
 * Builds a room from a table of pieces and finds what a tap hits in it. Rows with a number enter
 * things_ at that index, the others are just drawn. The index ranks the things for the search and
 * marks the two belongings; z orders the drawing, and the two ranks are separate.
 */
#include "chapters/journey/key_wallet/alberts_room.h"

#include <cstdint>

#include "engine/action/actions.h"
#include "frontend/cast.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

// Indexes into things_: they must match the rows of the key and the wallet in kPieces.
constexpr std::uint8_t kKey = 5;
constexpr std::uint8_t kWallet = 14;
constexpr std::nullopt_t kDecor = std::nullopt;

struct Piece {
  std::string_view picture;
  Vec2 position;
  int z;
  /// Its place among the things to search.
  std::optional<std::uint8_t> thing;
  /// If not 0, it throbs for attention with this many seconds of rest in between.
  float throbRest = 0;
};

// The numbers 0 to 14 occur once each; a repeated one would push the earlier sprite out of
// things_. The key's back and front have the same rest as the key, so that the three throb as one.
constexpr Piece kPieces[] = {
    {"P10_Frame.png", {775, 723}, 1, kDecor},
    {"P10_notes.png", {766, 522}, 1, kDecor},
    {"P10_notes-2.png", {751, 602}, 1, kDecor},
    {"P10_Text.png", {424.15, 561.71}, 1, kDecor},
    {"P10_guitar.png", {70.73, 552.72}, 1, kDecor},
    {"P10_Lamp.png", {103, 687}, 1, kDecor},
    {"P10_backpack.png", {824, 222}, 1, 0},
    {"P10_Dumbles.png", {822, 150}, 1, 1},
    {"P10_Bedtable.png", {66, 292}, 1, kDecor},
    {"P10_Bed.png", {432, 255}, 3, kDecor},
    {"P10_Cloths.png", {609, 383}, 3, kDecor},
    {"P10_pillow.png", {422, 247}, 5, 2},
    {"P10_pillow-2.png", {539, 283}, 3, 3},
    {"P10_basket-ball.png", {39, 158}, 2, 4},
    {"P10_Key_back.png", {686, 426}, 3, kDecor, 7},
    {"P10_Key.png", {686, 426}, 3, kKey, 7},
    {"P10_Key_front.png", {686, 426}, 3, kDecor, 7},
    {"P10_watch.png", {743, 304}, 4, 6},
    {"P10_Sket.png", {605, 252}, 6, 7},
    {"P10_cap.png", {608, 196}, 6, 8},
    {"P10_bag.png", {258, 306}, 3, 9},
    {"P10_Gloves.png", {242, 247}, 3, 10},
    {"P10_Ball.png", {327, 220}, 6, 11},
    {"P10_Shoe.png", {227, 185}, 6, 12},
    {"P10_book.png", {444, 178}, 6, 13},
    {"P10_Wallet.png", {401, 276}, 3, kWallet, 5},
};

constexpr std::string_view lampPicture(bool lit) { return lit ? "P10_lamp-on.png" : "P10_lamp-off.png"; }

ActionPtr throb(float restSeconds) {
  return forever(sequence(repeat(2, pulse(0.2f, 1.5f)), delay(restSeconds)));
}

}  // namespace

AlbertsRoom::AlbertsRoom(Node& scene) {
  createBackground(scene, "P10_BG.png");
  albert_ = &addFigure(scene, "Phase10_11", {898.37, 62.53}, 5);
  const auto addLamp = [&scene](Vec2 position, bool lit) {
    return Lamp{&createSprite(scene, lampPicture(lit), position, 4), lit};
  };
  lamps_ = {addLamp({127, 364}, true), addLamp({717, 364}, false)};
  for (const Piece& piece : kPieces) {
    Sprite& sprite = createSprite(scene, piece.picture, piece.position, piece.z);
    // at() throws on a number of 15 or more instead of writing past the array.
    if (piece.thing) things_.at(*piece.thing) = &sprite;
    if (piece.throbRest > 0) sprite.run(throb(piece.throbRest));
  }
}

void AlbertsRoom::switchLamps(Vec2 point) {
  for (Lamp& lamp : lamps_) {
    if (!lamp.sprite->contains(point)) continue;
    TapSound();
    lamp.lit = !lamp.lit;
    lamp.sprite->setPicture(lampPicture(lamp.lit));
  }
}

std::optional<AlbertsRoom::Hit> AlbertsRoom::search(Vec2 point) {
  // The body sees 14 down to 0: the test reads the unsigned index before it is lowered, so 0 ends
  // the loop.
  for (std::size_t index = kThingCount; index-- > 0;) {
    Sprite* thing = things_[index];
    if (!thing || !thing->contains(point)) continue;
    if (index != kKey && index != kWallet) return Hit{*thing, std::nullopt};
    // The sprite stays on screen for the caller to animate; later taps at this point pass on to
    // lower indexes.
    things_[index] = nullptr;
    return Hit{*thing, index == kKey ? Belonging::Key : Belonging::Wallet};
  }
  return std::nullopt;
}

}  // namespace kh
