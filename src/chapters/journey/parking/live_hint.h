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
  /// The car park has this many; the demonstration needs only the first.
  static constexpr std::size_t kHintLayers = 10;

  HintAnimation& hint() const { return *hints_.front(); }
  void showLeg(const Leg& leg);
  void putAway();

  Sprite& plan_;
  Sprite& car_;
  std::array<HintAnimation*, kHintLayers> hints_;
};

}  // namespace kh::parking
