#pragma once

#include <string>
#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace kh {

enum class Speaker { Maria, Albert };

/// One line of a dialogue.
struct StoryLine {
  Speaker speaker;
  std::string_view text;
  float seconds;
  /// Only where the file is not named after the text.
  std::string_view voice = {};

  /// The text without a final full stop, with each "?" as "_", and ".mp3".
  std::string voiceFile() const;
};

/// The dialogue strip of the story scenes: the speaker's face, the line being typed, and Next. The scene
/// places it, shows or slides it, and speaks the lines.
class StoryPanel : public Sprite {
 public:
  enum class Style {
    /// The door bell's: centred text.
    Centred,
    /// The gift dialogue's.
    Wide,
    /// The dinner's and the proposal's, which slide in from below the screen.
    Sliding,
  };

  /// How far the sliding panels travel.
  static constexpr Vec2 kSlide{0, 600};
  /// Where the proposal's wait, and how long they take either way.
  static constexpr float kWaitingY = -361.76f;
  static constexpr float kSlideSeconds = 0.5f;

  StoryPanel(Style style, Speaker firstSpeaker);

  Sprite& nextButton() { return next_; }
  Label& label() { return label_; }

  void slideUp();
  void slideDownAfter(float seconds);

  void showSpeaker(Speaker speaker);
  /// Shows the panel and its label, and types `text` over `seconds`.
  void textChange(std::string_view text, float seconds);
  /// Cuts the typing of the last line and types this one under its speaker's face. Next pulses when the
  /// line is over.
  void present(const StoryLine& line);

  /// If the touch is on Next and that is not dimmed: answers it with sound and bounce, cuts the typing
  /// and the pulse, and returns true.
  bool pressNext(const Touch& touch);
  /// A dimmed Next takes no taps.
  void dimNext();

 private:
  struct Layout;

  explicit StoryPanel(const Layout& layout);
  static const Layout& layoutOf(Style style);

  Sprite& next_;
  Sprite& face_;
  Label& label_;
};

}  // namespace kh
