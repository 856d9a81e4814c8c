/*
 * Adds the handle before the box at the same z, so the box is drawn over it.
 */
#include "chapters/dinner/common/fuse_box.h"

#include "runtime/factories.h"

namespace kh {

Sprite& addFuseBox(Node& hall, int z) {
  createSprite(hall, "RTB_Inside_FuseBox_Handle.png", {965, 536}, z).setAnchor({0.1f, 0.1f});
  return createSprite(hall, "RTB_Inside_FuseBox.png", {896, 547}, z);
}

}  // namespace kh
