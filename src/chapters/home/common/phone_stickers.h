#pragma once

#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

/// The stickers on Maria's phone, which are put on in one chapter and seen again in the next.
namespace kh {

inline constexpr std::array<Vec2, 5> kStickerSlots{
    {{621, 676}, {440, 203}, {478, 203}, {590, 203}, {635, 203}}};

/// The number, from 1, of the sticker last put on a slot.
inline int& stickerOn(std::size_t slot) { return game.PhoneCleanup_Sticker.at(slot + 1); }

inline std::string stickerPicture(int number) {
  return getFormatedString("PhoneClean_StickerUse_%d.png", number);
}

}  // namespace kh
