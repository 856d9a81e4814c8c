#pragma once

#include <array>
#include <optional>

#include "chapters/home/common/phone_stickers.h"
#include "chapters/home/phone_cleanup/paged_tray.h"

namespace kh {

/// The tray of twenty stickers, the one in the player's hand, and the five places for them on the phone.
class StickerAlbum {
 public:
  /// The tray starts out of sight, at `kTrayAway`.
  explicit StickerAlbum(Node& scene);

  static constexpr Vec2 kTrayAway{-400, 0};

  PagedTray& tray() const { return tray_; }
  /// Says whether the finger is on the tray's close button, and answers it if so.
  bool pressClose(const Touch& touch);
  /// Takes the sticker under the finger, if there is one, and points out the empty slots.
  void take(const Touch& touch);

  bool isHolding() const { return held_.has_value(); }
  /// Moves the held sticker with the finger. If it meets a slot it sticks there, in place of any other,
  /// and that slot is returned.
  std::optional<std::size_t> carry(Vec2 finger);
  /// Lets the held sticker glide back to the tray.
  void putBack();
  bool isPhoneFull() const;

 private:
  struct Slot {
    Sprite* sticker;
    Sprite* arrow;
  };

  void letGo();

  PagedTray& tray_;
  Sprite& closeButton_;
  Sprite& inHand_;
  std::array<Slot, kStickerSlots.size()> slots_{};
  std::optional<int> held_;
};

}  // namespace kh
