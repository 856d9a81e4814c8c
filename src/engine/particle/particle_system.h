#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/particle/emitter.h"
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
  ~ParticleSystem() override;

  /// Emits no more; the particles under way finish.
  void stop();
  /// Drops all particles and emits from the beginning.
  void restart();
  bool isEmitting() const;
  int particleCount() const;

  /// Free at first.
  ParticleSystem& setMotion(Motion motion);
  /// Whether it leaves its parent once it has stopped and its last particle is gone. One that was
  /// stopped before its first particle stays, waiting for a restart.
  ParticleSystem& setRemoveWhenDone(bool remove);

  void draw(Canvas& canvas, const Affine& toPixels) const override;

 protected:
  void update(float seconds) override;

 private:
  struct Particle;

  void emit(float seconds);

  Emitter emitter_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  Motion motion_ = Motion::Free;
  float elapsed_ = 0;
  float due_ = 0;  // The fraction of a particle that earlier steps left over.
  bool emitting_ = false;
  bool hasEmitted_ = false;
  bool removeWhenDone_ = false;
};

}  // namespace kh
