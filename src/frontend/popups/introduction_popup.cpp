/*
 * Introduces a chapter with a spoken line, typed text and the figures that suit the chapter.
 * callIntrodution_Popup has to be called after construction: it stores the chapter, makes the
 * figures, starts the frame callback that keeps them moving, and then looks up the line. The voice
 * timer and the Skip button both end in skipIntroduction, which hands over to the layer below and
 * removes the popup.
 */
#include "frontend/popups/introduction_popup.h"

#include "engine/action/actions.h"
#include "frontend/cast.h"
#include "frontend/flourishes.h"
#include "frontend/idle.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

// Chapters 9 and 15 have no row, so find returns null for them and no voice timer is started. The
// seconds set both the typing time and the moment onVoiceEnd is called, so they must be changed
// together with the voice file.
constexpr SpokenPopup::Speech kSpeeches[] = {
    {1, "Oh my god!! What have I done to my bedroom__ Let me clean up this.mp3", 7.88f,
     "Oh my god!! What have I done to my bedroom?? Let me clean up this room first. Give me a hand to clean "
     "up this bedroom."},
    {2, "Alright!! Now I need to invite Albert for tomorrow. But where is my phone_ .mp3", 10.28f,
     "Alright!! Now I need to invite Albert for tomorrow. But where is my phone? I think I have misplaced my "
     "phone somewhere. Please help me to find my phone."},
    {3, "Oh my god!! Look at my phone. It's so dirty. How can I use it_ .mp3", 12.06f,
     "Oh my god!! Look at my phone. It's so dirty. How can I use it? I need to text Albert. For that, I need "
     "to clean up my phone. Can you help me, please?"},
    {4, "Finally, my phone is ready for the use. Let me chat with Albert. I hope.mp3", 7.28f,
     "Finally, my phone is ready for the use. Let me chat with Albert. I hope he will say yes to my "
     "invitation."},
    {5, "Now I need to decorate my bedroom. Decorations of this.mp3", 8.09f,
     "Now I need to decorate my bedroom. Decorations of this room will show my feelings for Albert. Please "
     "help me to decorate my bedroom."},
    {6, "Today I am going to share my feelings. I must look pretty at that time.mp3", 11.04f,
     "Today I am going to share my feelings. I must look pretty at that time. Face spa will be great. Hey!! "
     "Show me your fabulous skills in face spa."},
    {7, "Makeup always makes my look so gorgeous. Albert is going .mp3", 10.02f,
     "Makeup always makes my look so gorgeous. Albert is going to be crazy when he will see me. Please help "
     "to make some glamorous choices for makeup."},
    {8, "Now the last thing left is dress up. I need a beautiful dress up.mp3", 10.65f,
     "Now the last thing left is dress up. I need a beautiful dress up for valentine day. So help me to "
     "select some beautiful outfit and ornaments for me."},
    {10, "Oh, I am really confused about this kind of selection.mp3", 8.17f,
     "Oh, I am really confused about this kind of selection. Please help me to select a lovely bouquet and a "
     "beautiful cake."},
    {11, "12 Mini Game_1.mp3", 6.55f,
     "Albert left for Maria's home. He is in his car. Help him to cross the traffic without any accident. Be "
     "aware of spikes. Spikes will make his car punctured and He will be late."},
    {12, "13 Car Parking.mp3", 5.35f,
     "Albert has reached to Maria's apartment. Help him to park his car in the right place."},
    {13, "14 Welcome To The Party.mp3", 7.62f,
     "Albert has parked his car and heading to the door and Maria is too excited to welcome him. Let's see "
     "what happens next."},
    {14, "Albert, let me help you to find the candles.mp3", 2.75f,
     "Albert, let me help you to find the candles."},
    {16, "I and Albert are about to start dining. Let me fix the menu for us.mp3", 11.72f,
     "I and Albert are about to start dining. Let me fix the menu for us. I bet Albert will love the dinner "
     "menu. So please help me to select some tasty dishes for us."},
    {17, "Today I am going to commit my feelings for her or else I will always.mp3", 7.6f,
     "Today I am going to commit my feelings for her, I will always regret that I didn't share my feelings."},
    {18, "Let's dance Albert. I want to dance with you. We'll do couple dance.mp3", 7.31f,
     "Let's dance Albert. I want to dance with you. We'll do couple dance. Come on, dance with me."},
    {19, "Let's capture our first valentine day moments with different lovely poses.mp3", 8.33f,
     "Let's capture our first valentine day moments with different lovely poses. I want to make this night "
     "memorable."},
};

// The race's text is long enough for two voice files.
constexpr int kTwoVoiceChapter = 11;
constexpr std::string_view kSecondVoice = "12 Mini Game_2.mp3";
constexpr float kSecondVoiceSeconds = 4.85f;
constexpr int kBlackoutChapter = 14;

constexpr std::string_view kGlances[] = {"Right", "Left"};
constexpr std::string_view kAlbertBesideMaria[] = {"Popup_Random_2", "Popup_Random_1"};

constexpr Vec2 kCloseUp{1.3f, 1.3f};
// The negative x scale flips the figure left to right at the same size as kCloseUp.
constexpr Vec2 kMirroredCloseUp{-1.3f, 1.3f};

// Chapters 1 and 3 loop their lines explicitly, and chapter 6 has a shorter run than the rest.
// Marking her as talking comes after the animations are set.
void letMariaTalk(Skeleton& maria, ChapterNumber chapter) {
  if (chapter == 1 || chapter == 3) {
    perform(maria, {"Oh_my_god_House_Clean_Up", "Lipsing_ Mobile Clean Up_2"}, Loop::Yes);
  } else if (chapter == 6) {
    perform(maria, {"Lipsing_2", "Lipsing_1", "Lipsing_2", "Lipsing_1", "Lipsing_2"});
  } else {
    perform(maria, {"Lipsing_2", "Lipsing_1", "Lipsing_1", "Lipsing_2", "Lipsing_1", "Lipsing_1"});
  }
  markAsTalking(maria);
}

// Chapter 17 gets six lip movements in its loop and the other chapters five, so that its loop ends
// on the second movement instead of the first.
void letAlbertTalk(Skeleton& albert, ChapterNumber chapter) {
  constexpr std::string_view kOne = "Popup_Lipsing_1";
  constexpr std::string_view kTwo = "Popup_Lipsing_2";
  if (chapter == 17) {
    perform(albert, {kOne, kTwo, kOne, kTwo, kOne, kTwo}, Loop::Yes);
  } else {
    perform(albert, {kOne, kTwo, kOne, kTwo, kOne}, Loop::Yes);
  }
  markAsTalking(albert);
}

}  // namespace

Introduction_Popup::Introduction_Popup()
    : SpokenPopup({.screenName = "Kindleheart : Introduction_Popup",
                   .panel = "IntroductionPopup.png",
                   .panelPosition = {730, 560},
                   .panelZ = 1,
                   .textSize = 30,
                   .textBox = {480, 310},
                   .textOffset = {0, -10}}),
      skip_(addButton("IntroductionPopupSkip.png", {585, 280}, "Should I Skip?")) {}

// The figures come before the frame callback, since char_Random_Anim dereferences one of them.
// Both are set up before the lookup, so a chapter without a line still shows moving figures.
void Introduction_Popup::callIntrodution_Popup(ChapterNumber chapter) {
  chapter_ = chapter;
  createCharacter();
  scheduleEveryFrame("char_Random_Anim", [this] { char_Random_Anim(); });

  const Speech* speech = find(kSpeeches, chapter);
  if (!speech) return;
  playVocal(speech->voice, speech->seconds);
  textChange(speech->text, speech->seconds + (chapter == kTwoVoiceChapter ? kSecondVoiceSeconds : 0));
  if (chapter == kBlackoutChapter) useNightVeil();
}

// Maria stands alone up to chapter 8, Albert alone from 9 to 12, and both from 13 on. The pointer
// of an absent figure stays null, and the choice of talker below relies on this split: chapter 10
// finds Albert alone, while 17 finds him beside Maria.
void Introduction_Popup::createCharacter() {
  if (chapter_ <= 8) {
    maria_ = &addMaria(*this, {193, -368});
    maria_->setScale(kMirroredCloseUp);
  } else if (chapter_ <= 12) {
    albert_ = &addAlbert(*this, {200, -495});
    albert_->setScale(kMirroredCloseUp);
  } else {
    maria_ = &addMaria(*this, {372, -366});
    maria_->setScale(kCloseUp);
    albert_ = &addAlbert(*this, {143, -496});
    albert_->setScale(kMirroredCloseUp);
  }
  // Whoever is present starts out idling; the talker chosen next gets its lip movements on top of
  // this start. In chapter 15 neither branch applies, so both go on idling.
  for (Skeleton* figure : {maria_, albert_}) {
    if (figure) perform(*figure, {"Idle"}, Loop::Yes);
  }

  // Chapters 11 to 13 are told by the narrator.
  if (chapter_ == 9 || chapter_ == 10 || chapter_ == 17) {
    letAlbertTalk(*albert_, chapter_);
  } else if (chapter_ <= 8 || chapter_ == 14 || chapter_ == 16 || chapter_ == 18 || chapter_ == 19) {
    letMariaTalk(*maria_, chapter_);
  }
}

// The first call takes Maria if she is there and Albert otherwise, so he uses the glances when
// alone. Beside her he is handled by the second call, with his own animations. At least one figure
// must exist.
void Introduction_Popup::char_Random_Anim() {
  fidget(maria_ ? *maria_ : *albert_, kGlances);
  if (maria_ && albert_) fidget(*albert_, kAlbertBesideMaria);
}

// In chapter 11 the first call, after 6.55 s, starts the second file, and the flag makes the next
// call, 4.85 s later, end the introduction. In other chapters the first call ends it.
void Introduction_Popup::onVoiceEnd() {
  if (chapter_ != kTwoVoiceChapter || secondVoiceStarted_) return skipIntroduction();
  secondVoiceStarted_ = true;
  playVocal(kSecondVoice, kSecondVoiceSeconds);
}

bool Introduction_Popup::onTouchesBegan(Vec2 point) {
  if (skip_.contains(point)) {
    // Silences the line at once, before the button's pulse. This also cancels the voice timer,
    // which could otherwise end the introduction during the pulse and leave the pulse to end it
    // again.
    fallSilent();
    TapSound();
    skip_.run(sequence(pulse(0.1f, 1.1f), [this] { skipIntroduction(); }));
  }
  return true;
}

// Also reached when the voice runs out, without a tap, so it silences the popup itself. The play
// is started while parent() still leads to the chapter's layer; removal is the last step, and no
// member may be used after it.
void Introduction_Popup::skipIntroduction() {
  DisableTouch();
  fallSilent();
  startPlayOf(parent(), chapter_);
  removeFromParent();
}

}  // namespace kh
