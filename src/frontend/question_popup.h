#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "runtime/screen.h"

namespace kh {

/// What the rate-us and update popups share: a dimmer that swallows touches, and one style of lettering.
class QuestionPopup : public Screen {
 protected:
  /// The outlines that go with the pictures.
  static constexpr Color kHeadingOutline{174, 32, 6};
  static constexpr Color kMessageOutline{145, 56, 27};
  static constexpr Color kYesOutline{198, 64, 4};
  static constexpr Color kNoOutline{0, 67, 144};

  QuestionPopup();

  /// Adds white, bold, outlined words. `layout` gives their size, box and alignment.
  static Label& addWords(Node& parent, std::string_view words, Vec2 position, Color outline,
                         TextStyle layout);

  /// Adds a button that is neither seen nor hit until it wobbles in after the delay.
  static Sprite& addButton(Node& parent, std::string_view picture, Vec2 position, float delaySeconds);
};

}  // namespace kh
