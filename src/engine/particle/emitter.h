#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/shade.h"
#include "engine/render/canvas.h"

namespace kh {

/// A value that each particle draws for itself, at most `variance` from `middle`.
struct Spread {
  float middle = 0;
  float variance = 0;

  float pick() const;
};

struct ShadeSpread {
  Spread r, g, b, a;

  Shade pick() const;
};

/// What a particle file says, in seconds, degrees and the node's units. The default emits nothing.
struct Emitter {
  int capacity = 0;
  float perSecond = 0;
  /// Negative for no end.
  float duration = 0;
  std::string picture;
  Blend blend = Blend::Normal;

  Spread life;
  Spread x, y;
  /// Counter-clockwise from the right.
  Spread direction;
  Spread speed;
  Vec2 gravity;
  /// Accelerations away from the birthplace, and counter-clockwise round it.
  Spread radial, tangential;
  /// A negative middle of the end size keeps the start size.
  Spread startSize, endSize;
  Spread startSpin, endSpin;
  ShadeSpread startShade, endShade;
};

/// The default emitter, after one log line, if the file is missing or damaged.
Emitter loadEmitter(std::string_view file);

}  // namespace kh
