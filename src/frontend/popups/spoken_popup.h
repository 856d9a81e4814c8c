#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "runtime/game_state.h"
#include "runtime/screen.h"

namespace kh {

/// What the introduction and the completion popup share: a veil over the chapter, a panel on which a line
/// is typed as it is spoken, and Maria, Albert or both beside it.
class SpokenPopup : public Screen {
 public:
  /// What is said at one chapter.
  struct Speech {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order the tables read best.
    ChapterNumber chapter;
    std::string_view voice;
    float seconds;
    std::string_view text;
  };

  /// Speaks `file` in place of the popup's last line, and has onVoiceEnd follow after `seconds`. The
  /// chapter's own voice is left alone.
  void playVocal(std::string_view file, float seconds);
  void textChange(std::string_view text, float seconds);

 protected:
  struct Layout {
    std::string_view screenName;
    std::string_view panel;
    Vec2 panelPosition;
    int panelZ;
    float textSize;
    Size textBox;
    /// From the panel's centre.
    Vec2 textOffset;
  };

  explicit SpokenPopup(const Layout& layout);

  /// Null if the table has no row for the chapter.
  static const Speech* find(std::span<const Speech> table, ChapterNumber chapter);

  virtual void onVoiceEnd() = 0;

  /// Stops the voice and the typing; onVoiceEnd does not follow.
  void fallSilent();
  /// Takes the veil for scenes that are dark already.
  void useNightVeil();
  /// A round button with its caption on a strip to its right.
  Sprite& addButton(std::string_view picture, Vec2 position, std::string_view caption);

  /// Null until made, and for the one who is not in this chapter's popup.
  Skeleton* maria_ = nullptr;
  Skeleton* albert_ = nullptr;

 private:
  Sprite& veil_;
  Label& text_;
  SoundChannel voice_;
};

}  // namespace kh
