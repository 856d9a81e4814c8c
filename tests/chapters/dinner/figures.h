#pragma once

#include <stdexcept>

#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"

namespace kh {

/// The skeleton on stage that has this animation.
inline Skeleton& figureWith(std::string_view animation) {
  Skeleton* found = nullptr;
  director().runningScene()->forEachInTree([&](Node& node) {
    auto* figure = dynamic_cast<Skeleton*>(&node);
    if (figure && figure->animationDuration(animation) > 0) found = figure;
  });
  if (!found) throw std::runtime_error("no figure can do " + std::string(animation));
  return *found;
}

/// The slots whose names hold `text` and that are not hidden.
inline std::vector<std::string> shownSlots(const Skeleton& figure, std::string_view text) {
  std::vector<std::string> slots = figure.slotNames();
  std::erase_if(slots, [&](const std::string& slot) {
    return slot.find(text) == slot.npos || figure.slotAlpha(slot) == 0;
  });
  return slots;
}

}  // namespace kh
