#pragma once

#include <vector>

#include "engine/scene/sprite.h"

namespace kh {

/// The things that lie about the living room, the phone among them. Each twitches now and then, to catch
/// the searcher's eye.
class Clutter {
 public:
  explicit Clutter(Node& room);

  /// By the number in the picture's name, from 1.
  Sprite& backSideObject(std::size_t number) const { return *backSide_.at(number - 1); }
  Sprite& sofaObject(std::size_t number) const { return *sofa_.at(number - 1); }
  Sprite& phone() const { return sofaObject(5); }

  /// Ends the twitching.
  void settle();

 private:
  std::vector<Sprite*> backSide_;
  std::vector<Sprite*> food_;
  std::vector<Sprite*> sofa_;
};

}  // namespace kh
