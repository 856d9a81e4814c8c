#pragma once

#include <memory>

#include "engine/scene/transition.h"

namespace kh {

/// The game's own change of scene: a mask closes over the old scene and opens over the new one.
class TransitionRoundFade : public Transition {
 public:
  TransitionRoundFade(float seconds, std::shared_ptr<Scene> incoming, Color color);

  /// The colour is only kept, with alpha 0: the look is that of the mask's picture.
  static std::shared_ptr<Scene> create(float seconds, std::shared_ptr<Scene> incoming, Color color = kBlack);

  Color fadeColor() const { return fadeColor_; }

 private:
  void play(float seconds) override;

  Color fadeColor_;
};

}  // namespace kh
