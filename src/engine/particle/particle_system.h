#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace kh {

/// An emitter described by a property list; it starts emitting at once. A missing or damaged file is
/// logged and gives one that emits nothing.
class ParticleSystem : public Node {
 public:
  enum class Motion {
    /// Particles stay where they are when the emitter moves.
    Free,
    WithEmitter,
  };

  explicit ParticleSystem(std::string_view file);

  /// Emits no more; the particles under way finish.
  void stop();
  /// Drops all particles and emits from the beginning.
  void restart();
  bool isEmitting() const;
  int particleCount() const;

  /// Free at first.
  ParticleSystem& setMotion(Motion motion);
  /// Whether it leaves its parent once it has stopped and its last particle is gone.
  ParticleSystem& setRemoveWhenDone(bool remove);
};

}  // namespace kh
