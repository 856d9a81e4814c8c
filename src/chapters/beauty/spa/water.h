#pragma once

#include <vector>

#include "chapters/beauty/spa/treatment.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"

namespace kh {

/// The showers, the steamer and the spray, which are held over her face for long enough in one drag, and
/// the towels that wipe away the showers' drops.
class WaterAndSteam final : public Treatment {
 public:
  /// The move tools must be there already.
  explicit WaterAndSteam(SpaView& spa);

  void pickUp(SpaTool tool) override;
  void use(SpaTool tool, FingerMove move) override;
  void putDown(SpaTool tool) override;

  void hideDrops();

 private:
  /// Keeps the ticks going while the tool is over her face, and holds them while it is not.
  void keepTime(SpaTool tool, bool overFace);
  void tick(SpaTool tool);
  void shower(SpaTool tool, Vec2 finger);
  void finishShower(SpaTool tool);
  void wipe(SpaTool towel);
  void puff();

  std::vector<Sprite*> drops_;
  PerTool<ParticleSystem*> jets_;
  int MoveCounterCommon = 0;
  bool faceIsWet_ = false;
};

}  // namespace kh
