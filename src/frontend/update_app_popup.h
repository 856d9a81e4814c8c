#pragma once

#include "frontend/question_popup.h"

namespace kh {

/// Tells of a new version, on top of any screen. Either answer removes it; Yes also opens the store page.
class UpdateAppPopup : public QuestionPopup, public Creatable<UpdateAppPopup> {
 public:
  UpdateAppPopup();

  void Touch_Enable() { EnableTouch(); }
  void Touch_Disable() { DisableTouch(); }

 private:
  enum class Answer { No, Yes };

  bool onTouchesBegan(Vec2 point) override;
  void PauseMethod();
  void accept(Answer answer, Sprite& button);

  Sprite& panel_;
  Label& heading_;
  Label& message_;
  Sprite& yes_;
  Sprite& no_;
};

}  // namespace kh
