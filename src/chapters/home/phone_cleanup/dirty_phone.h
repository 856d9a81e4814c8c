#pragma once

#include <bitset>
#include <initializer_list>
#include <vector>

#include "engine/scene/sprite.h"

namespace kh {

/// Maria's phone under its layers of grime, and what each tool does to them.
///
/// Aim the tool, then call the work of the step for each move: it returns whether the step is finished.
/// Rubbing finishes when its layer has gone or is full, or when the whole phone has been covered.
class DirtyPhone {
 public:
  static constexpr Vec2 kCentre{610, 440};

  explicit DirtyPhone(Node& scene);

  /// Puts the tool's working end on `point`.
  void aimAt(Vec2 point) { collider_.setPosition(point); }
  bool isAimedAtScreen() const { return collider_.overlaps(airBubbles_); }

  bool wipeWater();
  bool sprayRemover();
  bool wipeDirt();
  bool rubInCream();
  bool layGlass();
  bool rubOutBubbles();

  /// Forgets which parts of the phone have been covered.
  void resetDummy();
  void showBubbles() { airBubbles_.setVisible(true); }
  void switchOn() { wallpaper_.setVisible(true); }

 private:
  static constexpr int kCheckpoints = 36;

  /// Marks the checkpoints under the tool and returns how many there are, marked before or not.
  int cover();
  bool rubOff(Sprite& layer, std::initializer_list<Sprite*> alongWith = {});

  Sprite& wallpaper_;
  Sprite& scratches_;
  Sprite& cream_;
  Sprite& airBubbles_;
  Sprite& glass_;
  Sprite& dirt_;
  Sprite& remover_;
  Sprite& water_;
  Sprite& collider_;
  std::vector<Sprite*> checkpoints_;
  std::bitset<kCheckpoints> covered_;
  int creamHits_ = 0;
};

}  // namespace kh
