/*
 * Shows a yes-or-no question on a panel that starts far above the window and is put in place after
 * 0.1 s, bringing its words and buttons along as children. A hit on a button leads to accept,
 * which gives feedback at once; 0.4 s later the store page opens, if asked for, and the popup
 * goes.
 */
#include "frontend/update_app_popup.h"

#include "frontend/flourishes.h"
#include "frontend/web_pages.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr float kContentsDelay = 0.3f;

}  // namespace

// The members are made in the order the class declares them, so panel_ has to stay first: the
// others are added to it.
UpdateAppPopup::UpdateAppPopup()
    : panel_(createSprite(*this, "Update_Popup.png", {winCentre().x, winSize().height + 1000})),
      heading_(addWords(panel_, "UPDATE", {233, 343}, kHeadingOutline, {.font = {}, .size = 45})),
      message_(addWords(panel_, "Please Download New Version Available From Play Store.", {253, 193},
                        kMessageOutline, {.font = {}, .size = 38, .box = {400, 130}, .shrinkToFit = true})),
      yes_(addButton(panel_, "Update_BtnYes.png", {342, 65}, kContentsDelay)),
      no_(addButton(panel_, "Update_BtnNo.png", {129, 65}, kContentsDelay)) {
  const TextStyle caption{.font = {}, .size = 35};
  addWords(yes_, "Yes", yes_.size().centre() + Vec2(0, 4), kYesOutline, caption);
  addWords(no_, "No", no_.size().centre() + Vec2(0, 4), kNoOutline, caption);
  PauseMethod();
}

void UpdateAppPopup::PauseMethod() {
  panel_.run(sequence(delay(0.1f), place(winCentre() + Vec2(0, 50))));
  heading_.run(wobbleIn(kContentsDelay, 1.5f));
  message_.setScale(0).run(wobbleIn(kContentsDelay, 1.5f));
}

bool UpdateAppPopup::onTouchesBegan(Vec2 /*point*/) {
  if (yes_.contains(touch())) {
    accept(Answer::Yes, yes_);
  } else if (no_.contains(touch())) {
    accept(Answer::No, no_);
  }
  return true;
}

void UpdateAppPopup::accept(Answer answer, Sprite& button) {
  TapSound();
  // The 0.5 s here outlasts the 0.4 s until the removal; keep it the longer if either changes.
  Touch_Method(0.5f);
  TapEffect(button);
  after(0.4f, [this, answer] {
    if (answer == Answer::Yes) openStorePage();
    removeFromParent();
  });
}

}  // namespace kh
