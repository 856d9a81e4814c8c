#pragma once

#include <string>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "frontend/cast.h"

namespace kh {

/// What the chapter's own visible figures are doing: one animation's name, or several run together.
inline std::string animationOnStage() {
  std::string names;
  for (const auto& child : director().runningScene()->children().front()->children()) {
    const auto* figure = dynamic_cast<const Skeleton*>(child.get());
    if (figure && figure->isVisible()) names += figure->currentAnimation(kActingTrack);
  }
  return names;
}

}  // namespace kh
