#pragma once

#include "frontend/question_popup.h"

namespace kh {

/// Asks for a rating. It takes one answer and then removes itself; "5 Star" is remembered as
/// "UserRatingDone" and opens the store page.
class RateUsPopup : public QuestionPopup, public Creatable<RateUsPopup> {
 public:
  RateUsPopup();

 private:
  enum class Answer { Later, FiveStars };

  bool onTouchesBegan(Vec2 point) override;
  void accept(Answer answer, Sprite& button);

  Layer& panel_;
  Sprite& later_;
  Sprite& fiveStars_;
  bool isAnswered_ = false;
};

}  // namespace kh
