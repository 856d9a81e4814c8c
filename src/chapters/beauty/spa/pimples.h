#pragma once

#include <vector>

#include "chapters/beauty/spa/treatment.h"
#include "runtime/hint_animation.h"

namespace kh {

/// Six pimples, which the remover pops and the swab then cleans, in any order.
class Pimples final : public Treatment {
 public:
  explicit Pimples(SpaView& spa);

  void pickUp(SpaTool tool) override;
  void use(SpaTool tool, FingerMove move) override;
  void putDown(SpaTool tool) override;

 private:
  enum class Stage { Untouched, Popped, Clean };

  struct Pimple {
    Sprite* sprite;
    HintAnimation* ring;
    Stage stage = Stage::Untouched;
  };

  static Stage stageTreatedBy(SpaTool tool);
  bool anyIs(Stage stage) const;
  void pop(Pimple& pimple);
  void dab(Pimple& pimple);
  void clean(Pimple& pimple);

  std::vector<Pimple> pimples_;
};

}  // namespace kh
