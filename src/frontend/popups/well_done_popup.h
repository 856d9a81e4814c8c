#pragma once

#include "frontend/popups/spoken_popup.h"

namespace kh {

/// Closes the chapter in `whichLevel` with a spoken line, and offers Next, or at a level's end Menu.
/// Making one at a level's end unlocks the next level.
class WellDone_Popup : public SpokenPopup, public Creatable<WellDone_Popup> {
 public:
  WellDone_Popup();

  /// Starts the chapter's line, if it has one.
  void callWelldone_Popup(ChapterNumber chapter);
  void navigateToNextLevel();
  void replayView();

 private:
  bool onTouchesBegan(Vec2 point) override;
  void onVoiceEnd() override;

  void createCharacter();
  void createCouple();
  void char_Random_Anim();
  bool albertTalks() const;
  void press(Sprite& button, std::function<void()> step);

  ChapterNumber chapter_;
  bool endsLevel_;
  Sprite& menu_;
  Sprite& replay_;
  Sprite& next_;
};

}  // namespace kh
