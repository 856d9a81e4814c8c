/*
 * Waits for one blow, which either the microphone or the button can report. `offer` arms both, and
 * whichever answers first ends in `blow`, which closes the wait before it tells the owner through
 * the callback.
 */
#include "chapters/proposal/close_up/blow_prompt.h"

#include <utility>

#include "chapters/common/blowing.h"
#include "frontend/voice.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {

BlowPrompt::BlowPrompt(Node& scene, std::function<void()> onBlow)
    : scene_(scene),
      onBlow_(std::move(onBlow)),
      prompt_(createSprite(scene, "Ph18_BlowAni_1.png", {732, 305}, 50)),
      button_(createSprite(scene, "RingThebell_Dark_BLOW.png", {361, 373}, 100)) {
  prompt_.setVisible(false).run(forever(sequence(SkImageChange::create("Ph18_BlowAni_1.png"), delay(0.8f),
                                                 SkImageChange::create("Ph18_BlowAni_2.png"), delay(0.8f))));
  createSprite(prompt_, "Ph18_Blow.png", {113, -23}, 50);
  ScaleInOutEffect(button_.setOpacity(0));
}

void BlowPrompt::offer() {
  waiting_ = true;
  prompt_.setVisible(true);
  button_.setOpacity(255);
  stopVoice();
  listenForBlow(scene_, [this] {
    button_.setPosition(OffscreenPosition);
    blow();
  });
}

void BlowPrompt::press(Vec2 point) {
  if (!waiting_ || !button_.contains(point)) return;
  TapSound();
  TapEffect(button_);
  // The button stays within reach for another 0.6 s, but by then `waiting_` is false and turns
  // further presses away.
  button_.run(sequence(delay(0.6f), place(OffscreenPosition)));
  // `blow` does not look at `waiting_` itself, so a listener left running could report the same
  // candles twice.
  stopListeningForBlow(scene_);
  blow();
}

void BlowPrompt::blow() {
  waiting_ = false;
  audio().playEffect("Blow.mp3");
  prompt_.setVisible(false);
  onBlow_();
}

}  // namespace kh
