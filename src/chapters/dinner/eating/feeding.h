#pragma once

#include <array>
#include <functional>
#include <optional>

#include "chapters/common/chapter_scene.h"
#include "chapters/dinner/common/table_setting.h"

namespace kh {

/// The four dishes on the dinner table. A bite of the starter or the main course is dragged to each of the
/// couple, and then `onFed` is called.
class Feeding {
 public:
  Feeding(ChapterScene& scene, Skeleton& couple, std::function<void()> onFed);

  /// Whether the point is on a dish that gives a bite.
  bool pick(Vec2 point);
  void drag(Vec2 point);
  void release();

 private:
  struct Seat;
  struct Diner {
    const Seat& seat;
    HintAnimation& ring;
    HintAnimation& dragHint;
    bool fed = false;
  };

  bool isDone() const { return diners_[0].fed && diners_[1].fed; }
  void showDragHints(float delaySeconds);
  void feed(Diner& diner);

  static const Seat kSeats[2];

  ChapterScene& scene_;
  Skeleton& couple_;
  std::function<void()> onFed_;
  std::array<Diner, 2> diners_;
  std::array<Sprite*, kCourses> dishes_{};
  Sprite& bite_;
  /// The dish that the dragged bite is from.
  std::optional<Course> held_;
};

}  // namespace kh
