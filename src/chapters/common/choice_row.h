#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/sprite.h"

namespace kh {

/// The thumbs that show the choices of one decoration category at a time. The current choice is grey and
/// takes no taps. Categories and choices count from 0, and from 1 in picture names.
class ChoiceRow {
 public:
  /// Adds a thumb to `panel` at each point, showing category 0 with nothing chosen. `pictures` must last,
  /// and holds a "{}" for the category and one for the choice.
  ChoiceRow(Node& panel, std::string_view pictures, std::span<const Vec2> points);

  /// `current` is negative if the category has no choice yet.
  void show(int category, int current);
  void setY(float y);

  /// If the touch is on a white thumb, that becomes the current one, with its bounce and sound.
  std::optional<int> press(const Touch& touch);

 private:
  std::string_view pictures_;
  std::vector<Sprite*> thumbs_;
};

}  // namespace kh
