/*
 * Reveals a label's text in step with a voice line. typeText spreads the seconds evenly over the
 * bytes, and the Typing action works out from the time alone how many are due, so a late frame
 * needs no catching up.
 */
#include "frontend/typewriter.h"

namespace kh {
namespace {

// The letters run this far ahead of the voice.
constexpr double kLead = 0.25;

class Typing final : public Action {
 public:
  // `text` must not be empty, or size() - 1 wraps round. Ten bytes at 0.2 s each last 9 * 0.2 -
  // 0.25 = 1.55 s.
  Typing(Label& label, std::string_view text, double secondsEach)
      : Action(static_cast<double>(text.size() - 1) * secondsEach - kLead),
        label_(label),
        text_(text),
        secondsEach_(secondsEach) {}

 private:
  void onSeek(double seconds) override {
    // With those ten bytes, time 0 already shows two: 0.25 / 0.2 is cut to 1, and 1 is added.
    const std::size_t due =
        seconds >= duration()
            ? text_.size()
            : static_cast<std::size_t>((seconds + kLead + kTimeTolerance) / secondsEach_) + 1;
    if (due != shown_) label_.setPartialText(text_, shown_ = due);
  }

  Label& label_;
  std::string text_;
  double secondsEach_;
  std::size_t shown_ = 0;
};

}  // namespace

TextStyle storyText(float size, Size box) {
  return {.font = Font::file(kStoryFont), .size = size, .color = kStoryInk, .box = box, .shrinkToFit = true};
}

TextStyle centredStoryText(float size, Size box) {
  TextStyle style = storyText(size, box);
  style.alignX = AlignX::Centre;
  style.alignY = AlignY::Centre;
  return style;
}

void typeText(Label& label, std::string_view text, float seconds) {
  if (!text.empty())
    label.run(std::make_unique<Typing>(label, text, seconds / static_cast<double>(text.size())));
}

}  // namespace kh
