#pragma once

#include "frontend/chapter_table.h"
#include "frontend/popups/spoken_popup.h"

namespace kh {

/// Opens a chapter with a spoken line, and swallows every touch meanwhile. When the line ends or is
/// skipped it starts the play of the layer it lies on, and goes.
class Introduction_Popup : public SpokenPopup, public Creatable<Introduction_Popup> {
 public:
  Introduction_Popup();

  /// Brings the chapter's characters and starts its line. Without a line the popup waits for Skip.
  void callIntrodution_Popup(ChapterNumber chapter);
  void skipIntroduction();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onVoiceEnd() override;

  void createCharacter();
  void char_Random_Anim();

  Sprite& skip_;
  ChapterNumber chapter_ = kNone;
  bool secondVoiceStarted_ = false;
};

}  // namespace kh
