#pragma once

#include <array>

#include "chapters/journey/parking/course.h"
#include "runtime/hint_animation.h"

namespace kh::parking {

/// A plan of the car park, on which a second car and a hand show the way. It is up from the start.
class LiveHint {
 public:
  explicit LiveHint(Node& carPark);

  /// The demonstration, which takes 12 s and ends with the plan gone. Any node may run it.
  ActionPtr demonstration();

 private:
  void showLeg(const Leg& leg);
  void putAway();

  Sprite& plan_;
  Sprite& car_;
  /// The car park has ten of these; the demonstration needs only the first.
  using Hints = std::array<HintAnimation*, 10>;
  static Hints addHints(Node& carPark);

  Hints hints_;
  HintAnimation& hint_;
};

}  // namespace kh::parking
