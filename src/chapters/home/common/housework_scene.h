#pragma once

#include <array>

#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the two housework chapters give their activities: Maria, who watches and praises, the hint
/// layers and the bursts.
class HouseworkScene : public ChapterScene {
 public:
  static constexpr int kObjectHintCount = 12;

  Skeleton& maria() const { return *maria_; }
  ParticleSetup& particles() const { return particles_; }
  /// The layer for the hints at an activity's object `index`, from 0.
  HintAnimation& objectHint(std::size_t index) const { return *objectHints_.at(index); }
  /// The layer for the hand that shows what to do next.
  HintAnimation& handHint() const { return handHint_; }
  void hideObjectHints();

  /// Maria says a line, moving her lips.
  virtual void explain(std::string_view voice);
  /// About one time in five, Maria praises the player.
  void AppreciationVocal();

 protected:
  struct HintZ {
    int objects;
    int hand;
  };

  HouseworkScene(const Traits& traits, HintZ hintZ);

  /// Adds Maria with her shadow, hidden until play starts. She idles with a worried face until cheered up.
  void placeMaria(Vec2 feet, int z);
  void cheerMariaUp();

 private:
  ParticleSetup& particles_;
  std::array<HintAnimation*, kObjectHintCount> objectHints_{};
  HintAnimation& handHint_;
  Skeleton* maria_ = nullptr;
};

}  // namespace kh
