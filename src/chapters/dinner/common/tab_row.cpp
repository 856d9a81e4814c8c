/*
 * Lays out four tabs from left to right and switches between them on a touch. A tab's colour is
 * its state: white means it can be pressed, so the grey of the look must differ from white.
 */
#include "chapters/dinner/common/tab_row.h"

#include "engine/action/actions.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {

TabRow::TabRow(Node& panel, const Look& look) : look_(look) {
  Vec2 position = look.first;
  for (int index = 0; index < kCount; ++index) {
    Sprite& tab = createSprite(panel, getFormatedString(look.pictures, index + 1), position, -1);
    const auto [width, height] = tab.size();
    tabs_[index] = &tab;
    // The tick is a child of its tab, so its place is measured within the tab, near the top right
    // corner.
    ticks_[index] = &createSprite(tab, "P11_Tick.png", {width - 20, height - 10});
    setTicked(index, false);
    position.x += width - look.overlap;
  }
  tabs_[0]->setColor(look.grey);
}

// Returns the index of the new tab from 0, or nothing if the touch changes nothing.
std::optional<int> TabRow::press(const Touch& touch) {
  for (int index = 0; index < kCount; ++index) {
    if (tabs_[index]->color() != kWhite || !tabs_[index]->contains(touch)) continue;
    playCategoryTap();
    for (Sprite* tab : tabs_) tab->setColor(kWhite);
    tabs_[index]->run(tintTo(look_.tintSeconds, look_.grey));
    return index;
  }
  return std::nullopt;
}

}  // namespace kh
