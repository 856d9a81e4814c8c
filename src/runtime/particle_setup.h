#pragma once

#include "runtime/screen.h"

namespace kh {

enum class Burst : bool {
  /// A small one, at a point.
  ToolComplete,
  /// A large one, below the top centre of the window whatever the point.
  ChapterComplete,
};

inline constexpr int kBurstZ = 500;

/// A burst with its sound, at once and at `point` whatever its kind, for a scene without the layer below.
void playBurst(Node& parent, Burst kind, Vec2 point, int z = kBurstZ);

/// The small burst without its sound.
void addSparkles(Node& parent, Vec2 point, int z);

/// The layer that celebrates with a burst of particles and its sound.
class ParticleSetup : public Layer, public Creatable<ParticleSetup> {
 public:
  /// Bursts after the delay, in place of any burst that is still waiting.
  void ResetParticle(Burst kind, Vec2 point = {}, float delaySeconds = 0);

 private:
  void ResetTimer(Burst kind, Vec2 point);
};

}  // namespace kh
