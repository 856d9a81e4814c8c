#pragma once

#include "chapters/beauty/spa/treatment.h"
#include "engine/scene/sprite.h"

namespace kh {

/// A slice for each eye. When both are on she rests for four seconds, and the cucumber is used up.
class CucumberSlices final : public Treatment {
 public:
  explicit CucumberSlices(SpaView& spa);

  void use(SpaTool tool, FingerMove move) override;

  /// Takes the slices off her eyes and back to the panel.
  void reset();
  bool coversAnEye() const { return slices_[0]->isVisible() || slices_[1]->isVisible(); }
  bool isUsedUp() const { return usedUp_; }

 private:
  void rest();
  void wake();

  std::array<Sprite*, 2> slices_{};
  bool usedUp_ = false;
};

}  // namespace kh
