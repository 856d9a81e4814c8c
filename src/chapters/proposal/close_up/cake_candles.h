#pragma once

#include <array>
#include <optional>

#include "engine/scene/sprite.h"

namespace kh {

/// The four candles on the cake. Points are in the parent's space.
class CakeCandles : public Sprite {
 public:
  CakeCandles();

  /// Counts one move of a burning match whose tip is at `tip`. If that lights a wick, answers where.
  std::optional<Vec2> heat(Vec2 tip);
  /// Where to hint at the first wick that does not burn yet; nothing once all do.
  std::optional<Vec2> nextUnlit() const;
  /// Turns the flames into smoke.
  void FogAnimation();

 private:
  struct Wick {
    Sprite* flame;
    Sprite* glow;
    Vec2 hintPoint;
  };

  std::array<Wick, 4> wicks_{};
  /// The moves of a burning match that each wick has felt.
  std::array<int, 4> wickCounts_{};
};

}  // namespace kh
