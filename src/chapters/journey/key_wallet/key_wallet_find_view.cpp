/*
 * Runs a search for two belongings in Albert's room, opened by a narration. A tap goes to the
 * lamps, then to the room, and to the list if the room has nothing there. A found belonging flies
 * to Albert and is ticked off, and a delayed check ends the chapter once the list is complete. A
 * press on the list gives a spoken hint while something is missing.
 */
#include "chapters/journey/key_wallet/key_wallet_find_view.h"

#include "frontend/typewriter.h"
#include "runtime/custom_actions.h"

namespace kh {
namespace {

constexpr std::string_view kIdle[] = {"Idle_EB", "Think", "Idle_EB", "Woried", "Idle"};

constexpr std::string_view kNarration =
    "Maria has invited me to her home and today is valentines day. I think I should tell her about my "
    "feelings. Because college time is about to over. It will be now or never. I have to tell her about my "
    "feelings.";
// Times the typing, the panel's stay, the start of the second voice and the wait given to
// TouchMethod, so that they change together.
constexpr float kNarrationSeconds = 15.87f;

constexpr Vec2 kAlbertsPocket{853.44, 393.98};

}  // namespace

Phase10_KetNWalletFindView::Phase10_KetNWalletFindView()
    : ChapterScene({.chapter = 9,
                    .screenName = "Kindleheart : Phase10_KetNWalletFindView",
                    .squeeze = Squeeze::AlongLongerSide}),
      room_(*this),
      list_(*this),
      narrationPanel_(createSprite(*this, "CommonStory_Panel1.png", {418.83, 238.24}, 10)),
      narration_(narrationPanel_.add<Label>(1, "", storyText(25, {730, 500}))) {
  addSettingPanel(100);
  hint_ = &add<HintAnimation>(100);
  RandomAnimation(looping(room_.albert(), "Idle_EB", 0.7f), kIdle);
  narration_.setAnchor({0, 1}).setPosition({42.92, 146.92});
  narrationPanel_.setVisible(false);
  DisableTouch();
  startPlaySoon();
}

void Phase10_KetNWalletFindView::Start_Vocal() {
  textChange(kNarration, kNarrationSeconds);
  PlayVocal_G("Maria has invited me to her home & today is valentine day.mp3");
  narrationPanel_.run(sequence(delay(kNarrationSeconds), hide()));
  perform(room_.albert(), {"7_Lipsing", "6_Lipsing", "5_Lipsing", "4_Lipsing", "3_Lipsing", "1_Lipsing"});
  PlayVocal_G("It's time to go now. But where's my wallet and car key_.mp3", kNarrationSeconds);
  TouchMethod(kNarrationSeconds);
  hint_->ShowTapHintHand(list_.buttonPosition(), 0, 16);
}

void Phase10_KetNWalletFindView::textChange(std::string_view line, float seconds) {
  narrationPanel_.setVisible(true);
  typeText(narration_, line, seconds);
}

// Lamps don't use up the tap, so it may switch a lamp and find a thing at the same point.
bool Phase10_KetNWalletFindView::onTouchesBegan(Vec2 point) {
  room_.switchLamps(point);
  if (const auto hit = room_.search(point)) {
    TapSound();
    if (hit->belonging) collect(hit->sprite, *hit->belonging);
    ScaleInOutEffectOnce(hit->sprite);
  } else if (list_.press(point)) {
    giveHint();
  }
  return true;
}

// The sprite rises to z 10, above the room's pieces, waits 0.5 s and is hidden at 1 s. The check
// comes at 0.5 s, after tickOff, and the last find completes the chapter 1 s later, at 1.5 s, when
// the flight is over.
void Phase10_KetNWalletFindView::collect(Sprite& sprite, Belonging belonging) {
  TouchMethod(0.5f);
  sprite.run(sequence(SkZorderLocal::create(10), delay(0.5f), moveTo(0.5f, kAlbertsPocket), hide(),
                      place(OffscreenPosition)));
  perform(room_.albert(), {"Happy"});
  playBurst(*this, Burst::ToolComplete, sprite.position());
  list_.tickOff(belonging);
  scheduleOnce("viewComplete", 0.5f, [this] { viewComplete(); });
}

void Phase10_KetNWalletFindView::giveHint() {
  hint_->HideHint();
  const auto missing = list_.pickMissing();
  // An empty answer would compare unequal to Wallet and play the line about the key.
  if (!missing) return;
  PlayVocal_G(missing == Belonging::Wallet ? "I think I have left wallet near the leather bag.mp3"
                                           : "I always put my car key around the lamp.mp3");
  perform(room_.albert(), {"1_Lipsing"});
}

// Runs after either find; the first leaves the list incomplete and ends here.
void Phase10_KetNWalletFindView::viewComplete() {
  if (!list_.isComplete()) return;
  throwConfetti();
  after(1, [this] { complete({1000, 8862}); });
}

}  // namespace kh
