#pragma once

#include <array>
#include <optional>

#include "chapters/common/pager.h"
#include "chapters/dinner/common/table_setting.h"

namespace kh {

/// The dish buttons of the menu panel, five at a time between two arrows. The dish last taken in each
/// course, at first dish 0, is grey and takes no taps.
class DishPages {
 public:
  explicit DishPages(Node& panel);

  /// Shows the first page of that course.
  void ChangePanel(int course);
  /// Turns the page if the touch is on the arrow that leads to the other one.
  bool pressArrow(const Touch& touch);
  /// The dish under the finger, which answers with bounce and sound and becomes the course's current one.
  std::optional<int> pressDish(const Touch& touch);

 private:
  static constexpr int kDishes = 10;

  struct DishButton {
    Sprite* button;
    Sprite* thumb;
  };

  void showPage();

  Pager pager_;
  std::array<std::array<DishButton, kDishes>, kCourses> dishButtons_{};
  int course_ = kStarter;
};

}  // namespace kh
