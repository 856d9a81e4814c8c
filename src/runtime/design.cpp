/*
 * Works out the scale from design units to scene units from the director's window on each call, so
 * no result is kept that a new window size could make stale.
 */
#include "runtime/design.h"

#include "engine/scene/director.h"
#include "runtime/game_state.h"

namespace kh {

Size winSize() { return director().winSize(); }

Vec2 winCentre() { return winSize().centre(); }

float POSX() {
  const Size window = winSize();
  // A 2048 x 1536 window gives 2048 / 1024 = 2.
  return window.width / (window.width < window.height ? kPortraitBoard : kLandscapeBoard).width;
}

float POSY() {
  const Size window = winSize();
  return window.height / (window.width > window.height ? kLandscapeBoard : kPortraitBoard).height;
}

float POSXY() { return (POSX() + POSY()) / 2; }

Vec2 designScale() { return {POSX(), POSY()}; }

float wideMargin() { return game.isIphone5 ? 130 : 0; }

}  // namespace kh
