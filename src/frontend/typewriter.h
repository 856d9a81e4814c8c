#pragma once

#include <string_view>

#include "engine/text/label.h"

namespace kh {

/// The face and colour of all that the characters say.
inline constexpr std::string_view kStoryFont = "CooperBlackStd.ttf";
inline constexpr Color kStoryInk{0, 132, 168};

/// Story text that wraps in `box` and shrinks to fit it, aligned left and top.
TextStyle storyText(float size, Size box);
/// The same, centred both ways.
TextStyle centredStoryText(float size, Size box);

/// Types `text` into the label along with a voice line of `seconds`: of its n bytes, byte i shows
/// i * seconds / n - 0.25 s from now. It is an action of the label, so stopping those stops the typing.
void typeText(Label& label, std::string_view text, float seconds);

}  // namespace kh
