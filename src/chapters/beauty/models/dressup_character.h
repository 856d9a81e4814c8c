#pragma once

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// The first three are the dress-up chapter's panel and the entries of `game.DressupMainTain`.
enum class DressupCategory { Dress, Shoes, Bracelet, ExtraItem, OtherShoes };

/// Maria from head to foot. She outlives the dress-up chapter as `game.DressCharacter`.
class DressupCharacter : public Screen, public Creatable<DressupCharacter> {
 public:
  DressupCharacter();

  /// Takes on what `game.FullCharacter` wears, and takes off what it no longer wears.
  void MaintainMakeup();
  /// Puts item `n` on, or takes off whatever is worn in that category.
  void ChangeItem(DressupCategory category, int n, bool select);

  void setEyesClosed(bool closed);
  Vec2 positionOf(DressupCategory category) const;

 private:
  void createCharacter(int character);

  Sprite* eyes_ = nullptr;
  Sprite* dress_ = nullptr;
  Sprite* eyebrows_ = nullptr;
  Sprite* eyeshadow_ = nullptr;
  Sprite* eyeliner_ = nullptr;
  Sprite* eyelashes_ = nullptr;
  Sprite* closedEyes_ = nullptr;
  Sprite* eyelids_ = nullptr;
  Sprite* lips_ = nullptr;
  Sprite* blush_ = nullptr;
  Sprite* hair_ = nullptr;
  Sprite* earrings_ = nullptr;
  Sprite* necklace_ = nullptr;
  Sprite* bracelet_ = nullptr;
  Sprite* extraItem_ = nullptr;
  Sprite* shoes_ = nullptr;
  Sprite* shoeBacks_ = nullptr;
};

/// Replaces both girl models by new ones; this is what `renewGirlModels` runs.
void makeGirlModels();

}  // namespace kh
