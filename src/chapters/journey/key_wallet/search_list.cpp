/*
 * Slides a hint button off to the left while two icons slide in to the right, and remembers which
 * of the two belongings have been found. press() starts the slide and refuses further presses
 * until it is over. tickOff() sets the flags that isComplete() and pickMissing() read.
 */
#include "chapters/journey/key_wallet/search_list.h"

#include "chapters/common/marks.h"
#include "engine/base/random.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr int kZ = 10;
constexpr float kSlide = 140;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1;

float buttonX() { return 62.74f - wideMargin(); }

ActionPtr slideAndReturn(float distance) {
  return sequence(moveBy(kSlideSeconds, {distance, 0}), delay(kStaySeconds),
                  moveBy(kSlideSeconds, {-distance, 0}));
}

ActionPtr swish() { return SkSoundAction::create("ui button entry.mp3", kSlideSeconds); }

}  // namespace

// The icons start one slide, 140 units, to the left of the button, so equal and opposite moves
// swap them with it.
SearchList::SearchList(Node& scene)
    : button_(createSprite(scene, "P10_HintBtn.png", {buttonX(), 575.68f}, kZ)),
      walletIcon_(createSprite(scene, "P10_walletHint.png", {buttonX() - kSlide, 575.68f}, kZ)),
      keyIcon_(createSprite(scene, "P10_KeyHint.png", {buttonX() - kSlide, 446.9f}, kZ)) {
  ScaleInOutEffect(button_);
}

bool SearchList::press(Vec2 point) {
  if (sliding_ || !button_.contains(point)) return false;
  TapSound();
  sliding_ = true;
  button_.stopAllActions();
  // The reset is the last step of the button's own sequence, so stopping that sequence midway
  // would leave press() refusing every touch.
  button_.run(sequence(slideAndReturn(-kSlide), [this] { sliding_ = false; }));
  walletIcon_.run(together(slideAndReturn(kSlide), sequence(swish(), delay(kStaySeconds), swish())));
  keyIcon_.run(slideAndReturn(kSlide));
  return true;
}

void SearchList::tickOff(Belonging belonging) {
  const bool isWallet = belonging == Belonging::Wallet;
  (isWallet ? walletFound_ : keyFound_) = true;
  (isWallet ? walletIcon_ : keyIcon_).setColor(kGreyed);
}

std::optional<Belonging> SearchList::pickMissing() const {
  if (isComplete()) return std::nullopt;
  // Both found is ruled out above, so one set flag means that the other belonging is missing.
  if (walletFound_) return Belonging::Key;
  if (keyFound_) return Belonging::Wallet;
  return randomNumber() % 2 == 0 ? Belonging::Wallet : Belonging::Key;
}

}  // namespace kh
