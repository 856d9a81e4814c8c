#pragma once

#include "runtime/screen.h"

namespace kh {

enum class Burst : bool {
  /// A small one, at a point.
  ToolComplete,
  /// A large one, below the top centre of the window whatever the point.
  ChapterComplete,
};

/// The layer that celebrates with a burst of particles and its sound.
class ParticleSetup : public Layer, public Creatable<ParticleSetup> {
 public:
  /// Bursts after the delay, in place of any burst that is still waiting.
  void ResetParticle(Burst kind, Vec2 point = {}, float delaySeconds = 0);

 private:
  void ResetTimer(Burst kind, Vec2 point);
};

}  // namespace kh
