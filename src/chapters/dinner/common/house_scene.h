#pragma once

#include <string>
#include <vector>

#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the door bell and the blackout share: the three overlays above everything else.
class HouseScene : public ChapterScene {
 public:
  HintAnimation& hints() const { return hints_; }
  /// The small burst that rewards a step, and the large one for the chapter.
  void reward(Vec2 point, float delaySeconds = 0);
  void celebrate(float delaySeconds = 0);

  /// The names `pattern` gives from `first` to `last`, which may count down. The pictures are preloaded.
  std::vector<std::string> frames(std::string_view pattern, int first, int last);

 protected:
  explicit HouseScene(const Traits& traits);

 private:
  ParticleSetup& particles_;
  HintAnimation& hints_;
};

}  // namespace kh
