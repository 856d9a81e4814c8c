#pragma once

#include <functional>

#include "chapters/home/common/tidy_up.h"

namespace kh {

/// The activity of tapping the pillows into place: the first alone, then the other four in any order.
class Pillows {
 public:
  Pillows(HouseworkScene& scene, std::function<void()> onTidy);

  /// Lets the first pillow be tapped.
  void offer() { offer(0); }
  /// Puts the offered pillow at `point`, if there is one, in its place.
  bool tap(Vec2 point);

 private:
  void offer(std::size_t index);

  HouseworkScene& scene_;
  std::function<void()> onTidy_;
  TidyUp pillows_;
};

}  // namespace kh
