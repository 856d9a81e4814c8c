#pragma once

#include <array>
#include <string>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace kh {

enum class MakeupLayer {
  EyeLens,
  Eyeshadow,
  Eyeliner,
  Eyelash,
  Eyebrows,
  Blush,
  Lips,
  Earrings,
  Necklace,
  Hairstyle,
  Spare,
  EyeBlink,
};

/// In the order of the make-up chapter's main panel.
enum class MakeupCategory {
  Blush,
  Eyeshadow,
  Hairstyle,
  Lips,
  Eyebrows,
  Eyelash,
  Eyeliner,
  EyeLens,
  Earrings,
  Necklace,
};

/// The layer that each MakeupCategory changes.
inline constexpr std::array kLayerOfCategory{
    MakeupLayer::Blush,    MakeupLayer::Eyeshadow, MakeupLayer::Hairstyle, MakeupLayer::Lips,
    MakeupLayer::Eyebrows, MakeupLayer::Eyelash,   MakeupLayer::Eyeliner,  MakeupLayer::EyeLens,
    MakeupLayer::Earrings, MakeupLayer::Necklace};

/// The number that stands for one of those layers in the names of pictures, 1 to 10.
int assetNumber(MakeupLayer layer);

/// Maria's head and shoulders, a picture for each layer of make-up. It is the only record of what the
/// player has chosen, and outlives the chapter as `game.FullCharacter`.
class MakeupCharacter : public Layer {
 public:
  /// What a layer holds if not an item, which counts from 1.
  static constexpr int kPlain = 0;
  static constexpr int kNothing = -1;
  static constexpr int kNoSuchLayer = -5;

  MakeupCharacter();

  static std::string itemPicture(MakeupLayer layer, int n);

  int getMaintainItem(MakeupLayer layer) const;
  /// Puts item `n` on, or takes it off if it is on; a hairstyle stays. Returns whether it was on. An item
  /// whose picture is missing changes nothing.
  bool ChangeItem(MakeupLayer layer, int n);

  void setEyesClosed(bool closed);
  Vec2 positionOf(MakeupLayer layer) const { return sprite(layer).position(); }

  void EnableTouch() { touch_.enabled = true; }
  void DisableTouch() { touch_.enabled = false; }
  static void Tap_Sound();

 private:
  void wear(MakeupLayer layer, int n);
  void takeOff(MakeupLayer layer);
  Sprite& sprite(MakeupLayer layer) const { return *layers_.at(static_cast<std::size_t>(layer)); }

  TouchListener& touch_;
  Vec2 lastTouch_;
  std::array<Sprite*, 12> layers_{};
  Sprite* eyelids_ = nullptr;
};

}  // namespace kh
