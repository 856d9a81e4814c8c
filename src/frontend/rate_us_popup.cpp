/*
 * Asks a question with two answers and acts on the first one tapped. Words and buttons hang on one
 * panel and move with it. A touch goes from onTouchesBegan to accept, which locks the popup, gives
 * feedback at once and leaves the outcome to a 0.3 s timer.
 */
#include "frontend/rate_us_popup.h"

#include "engine/storage/settings.h"
#include "frontend/flourishes.h"
#include "frontend/web_pages.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

// Only a window wider than it is high is landscape; a square one takes the portrait value.
Vec2 byOrientation(Vec2 landscape, Vec2 portrait) {
  return winSize().width > winSize().height ? landscape : portrait;
}

}  // namespace

RateUsPopup::RateUsPopup()
    : panel_(add<Layer>(1)),
      later_(addButton(panel_, "Update_BtnNo.png", byOrientation({408, 292}, {281, 416}), 1.5f)),
      fiveStars_(addButton(panel_, "Update_BtnYes.png", byOrientation({617, 292}, {494, 416}), 1.7f)) {
  createSprite(panel_, "RateUs_Popup1.png", winCentre() + Vec2(0, 40));
  addWords(panel_, "Like The Game?", byOrientation({549, 568}, {421, 697}), kHeadingOutline,
           {.font = {}, .size = 25, .box = {280, 125}, .shrinkToFit = true})
      .run(wobbleIn(1, 1.5f));
  addWords(panel_, "Then Please Rate Us & Give Your Precious Review!", byOrientation({550, 402}, {426, 526}),
           kMessageOutline, {.font = {}, .size = 35, .box = {550, 100}})
      .run(wobbleIn(1.2f, 1.5f));

  const TextStyle caption{.font = {},
                          .size = 30,
                          .box = {120, 65},
                          .shrinkToFit = true,
                          .alignX = AlignX::Centre,
                          .alignY = AlignY::Centre};
  addWords(later_, "Later", {94, 40}, kNoOutline, caption);
  addWords(fiveStars_, "5 Star", {94, 40}, kYesOutline, caption);

  // The panel waits 800 up until place({}) puts it at the origin after 0.1 s. The squash and
  // stretch starts at 0.1 + 1.4 = 1.5 s, just when Later's delay ends; that of 5 Star ends at 1.7
  // s.
  panel_.setY(800);
  panel_.run(sequence(delay(0.1f), place({}), delay(1.4f), scaleTo(0.2f, {1.1f, 0.9f}),
                      scaleTo(0.2f, {0.9f, 1.1f}), scaleTo(0.2f, 1)));
  panel_.run(SkSoundAction::create("level popup up in.mp3", 0.52f));
}

bool RateUsPopup::onTouchesBegan(Vec2 /*point*/) {
  // The buttons stay for 0.3 s after an answer, so without this a second tap would run accept
  // again.
  if (isAnswered_) return true;
  if (later_.contains(touch())) {
    accept(Answer::Later, later_);
  } else if (fiveStars_.contains(touch())) {
    accept(Answer::FiveStars, fiveStars_);
  }
  return true;
}

void RateUsPopup::accept(Answer answer, Sprite& button) {
  isAnswered_ = true;
  TapSound();
  TapEffect(button);
  after(0.3f, [this, answer] {
    if (answer == Answer::FiveStars) {
      settings().setBool("UserRatingDone", true).flush();
      openStorePage();
    }
    removeFromParent();
  });
}

}  // namespace kh
