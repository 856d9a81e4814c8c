/*
 * Congratulates the player on the chapter in game.whichLevel and leads on from it. The constructor
 * does the whole setup: it settles whether the chapter ends a level, shows Menu or Next
 * accordingly, opens the new level, adds the figures and starts the speech. From then on a frame
 * callback keeps the figures moving and onVoiceEnd quiets the talker. A tapped button goes through
 * press, which animates it before its step runs.
 */
#include "frontend/popups/well_done_popup.h"

#include "engine/action/actions.h"
#include "frontend/cast.h"
#include "frontend/chapter_table.h"
#include "frontend/idle.h"
#include "frontend/level_screen.h"
#include "runtime/counters.h"
#include "runtime/design.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

// There is a row for each chapter from 1 to 19. The seconds time both the typing and the call of
// onVoiceEnd, so they belong to the voice file beside them.
constexpr SpokenPopup::Speech kSpeeches[] = {
    {1, "Oh wow!! You have made my bedroom totally clean. It's looking perfect.mp3", 8.17f,
     "Oh wow!! You have made my bedroom totally clean. It's looking perfect. Thank you so much."},
    {2, "Now It's looking beautiful. Everything is in its right place. Thanks for your help.mp3", 5.64f,
     "Now It's looking beautiful. Everything is in its right place. Thank you for your help."},
    {3, "Wow!! My phone is looking fantastic. You did it really well. Thank you so much.mp3", 6.4f,
     "Wow!! My phone is looking fantastic. You did it really well. Thank you so much."},
    {4, "Wow!! Albert is going to come tomorrow. We'll have lots of fun.mp3", 4.83f,
     "Wow!! Albert is going to come tomorrow. We'll have lots of fun."},
    {5, "Oh wow!! This room is looking so amazing. I loved it.mp3", 6.08f,
     "Oh wow!! This room is looking so amazing. I loved it. Thank you so much."},
    {6, "Oh wow!! My face is looking so pretty. You were amazing at face spa.mp3", 6.11f,
     "Oh wow!! My face is looking so pretty. You were amazing at face spa."},
    {7, "Wow!!..I am looking so gorgeous. I must say you have made .mp3", 7.6f,
     "Wow!!..I am looking so gorgeous. I must say you have made some great selections for makeup."},
    {8, "Wonderful!! This dress up suits me perfectly. You have.mp3", 7.65f,
     "Wonderful!! This dress up suits me perfectly. You have selected the best choices for me. Thank you."},
    {9, "Thank you so much. Now I will go to purchase a cake.mp3", 4.88f,
     "Thank you so much. Now I will go to buy a cake and bouquet for Maria."},
    {10, "Thanks for the wonderful choice!! Now let me reach to Maria's home.mp3", 6.3f,
     "Thanks for the wonderful choice!! Now let me go to Maria's home. Maria will be waiting for me."},
    {11, "Finally!! Thank you so much for the help. Now I will drive to Maria's home.mp3", 6.32f,
     "Finally!! Thank you so much for the help. Now I will drive to Maria's home."},
    {12, "Ahaa...It sounds like he's here. Am I looking okay or not_ .mp3", 7.26f,
     "Ahaa...It sounds like he's here. Am I looking okay or not? Oh, God!! I am feeling so excited today."},
    {13, "Oh!! Maria is scared of darkness. I need to repair that short circuit.mp3", 5.87f,
     "Oh!! Maria is scared of darkness. I need to repair that short circuit."},
    {14, "Thank you so much!! Lights came back, it's like my life came back.mp3", 6,
     "Thank you so much!! Lights came back, it's like my life came back. Hahaha"},
    {15, "I hope all the things go well today. He will definitely understand.mp3", 6.68f,
     "I hope all the things go well today. He will definitely understand my feelings from these "
     "preparations."},
    {16, "Dinner was great!! I enjoyed my dinner with Albert. Now let me take him .mp3", 7.46f,
     "Dinner was great!! I enjoyed my dinner with Albert. Now let me take him to my room which is decorated "
     "beautifully."},
    {17, "Oh My Goodness!! Albert proposed me. We both love each other.mp3", 4.7f,
     "Oh My Goodness!! Albert proposed me. We both love each other. That's perfect. Thank you god."},
    {18, "This was the most romantic dance. I thoroughly enjoyed it.mp3", 6.08f,
     "That was the most romantic dance. I thoroughly enjoyed it."},
    {19, "Wow!! We are looking a beautiful couple.mp3", 6.99f,
     "Wow!! We are looking a beautiful couple. Thank you so much for capturing these magical moments."},
};

// The speech after chapter 13 is already set in the dark, so it takes the night veil; the
// introduction does the same for chapter 14.
constexpr int kBlackoutChapter = 13;
constexpr Vec2 kButtonPosition{163, 295};
constexpr std::string_view kCaption = "I Am Done";

constexpr std::string_view kMariaPleased[] = {"Happy", "Blushing", "Smile_Lookaround"};
constexpr std::string_view kAlbertPleased[] = {"Popup_Random_1", "Idle", "Popup_Random_2", "Idle_EB"};

// The tests run from special to general: 1 and 3 have their own openings, the other chapters up to
// 12 share a short run, and later ones get six movements. Chapter 1 alone asks for a loop.
void letMariaTalk(Skeleton& maria, ChapterNumber chapter) {
  if (chapter == 1) {
    perform(maria, {"Bravo", "Lipsing_2", "Lipsing_1"}, Loop::Yes);
  } else if (chapter == 3) {
    perform(maria, {"Wow", "Lipsing_2", "Lipsing_1", "Lipsing_2"});
  } else if (chapter <= 12) {
    perform(maria, {"Lipsing_2", "Lipsing_1", "Lipsing_2"});
  } else {
    perform(maria, {"Lipsing_2", "Lipsing_2", "Lipsing_1", "Lipsing_2", "Lipsing_1", "Lipsing_2"});
  }
  markAsTalking(maria);
}

void letAlbertTalk(Skeleton& albert) {
  perform(albert,
          {"Popup_Lipsing_1", "Popup_Lipsing_2", "Popup_Lipsing_1", "Popup_Lipsing_2", "Popup_Lipsing_1"},
          Loop::Yes);
  markAsTalking(albert);
}

}  // namespace

// endsLevel_ is worked out from chapter_, and the button positions from endsLevel_, so the members
// must be declared in that order. Menu and Next share one spot: the one that does not apply is
// placed off screen, as Replay is in both cases.
WellDone_Popup::WellDone_Popup()
    : SpokenPopup({.screenName = "Kindleheart : WellDone_Popup",
                   .panel = "WellDone_Popup.png",
                   .panelPosition = {298, 618},
                   .panelZ = 0,
                   .textSize = 40,
                   .textBox = {450, 210},
                   .textOffset = {}}),
      chapter_(game.whichLevel),
      endsLevel_(chapterRow(chapter_).opensLevel != kNone),
      menu_(addButton("Setting_Menu.png", endsLevel_ ? kButtonPosition : OffscreenPosition, kCaption)),
      replay_(addButton("Setting_Replay.png", OffscreenPosition, kCaption)),
      next_(addButton("Setting_Next.png", endsLevel_ ? OffscreenPosition : kButtonPosition, kCaption)) {
  ScaleInOutEffect(endsLevel_ ? menu_ : next_);
  // A chapter whose row names a level to open counts as the end of a level. The count and the
  // opening happen as the popup is made, so they do not depend on which button is tapped, or on a
  // tap at all.
  if (endsLevel_) {
    ++game.HowManyLevelPlayed;
    LevelScreen::OpenLevel(chapterRow(chapter_).opensLevel);
  }
  // The figures must exist before the speech and the frame callback start, since onVoiceEnd
  // dereferences the talker.
  createCharacter();
  callWelldone_Popup(chapter_);
  scheduleEveryFrame("char_Random_Anim", [this] { char_Random_Anim(); });
}

// Albert talks when he is alone, in chapters 9 to 11, and beside Maria in 13 and 18. The answer
// depends on maria_ and albert_, so it holds only once the figures are made.
bool WellDone_Popup::albertTalks() const { return albert_ && (!maria_ || chapter_ == 13 || chapter_ == 18); }

// Chapter 12 is tested together with the first eight, so Maria appears alone there, and the next
// branch covers just 9 to 11. From 13 on both appear.
void WellDone_Popup::createCharacter() {
  if (chapter_ <= 8 || chapter_ == 12) {
    maria_ = &addMaria(*this, {885, -12});
    letMariaTalk(*maria_, chapter_);
  } else if (chapter_ <= 11) {
    albert_ = &addAlbert(*this, {816, -478});
    albert_->setScale(1.3f);
    letAlbertTalk(*albert_);
  } else {
    createCouple();
  }
}

void WellDone_Popup::createCouple() {
  Skeleton& maria = looping(addMaria(*this, {667, -363}), "Idle", 1.3f);
  // Set after looping has applied the scale of 1.3, so that only the x axis is flipped and Maria
  // is mirrored at the same size.
  maria.setScaleX(-1.3f);
  Skeleton& albert = looping(addAlbert(*this, {878, -480}), "Idle", 1.3f);
  // Both members have to be set before albertTalks is asked. With albert_ still null it would say
  // no, and Maria would speak his lines in chapters 13 and 18.
  maria_ = &maria;
  albert_ = &albert;
  if (albertTalks()) {
    letAlbertTalk(albert);
  } else {
    letMariaTalk(maria, chapter_);
  }
}

// Without a row for the chapter nothing is spoken or typed, and onVoiceEnd is not timed either.
void WellDone_Popup::callWelldone_Popup(ChapterNumber chapter) {
  chapter_ = chapter;
  const Speech* speech = find(kSpeeches, chapter);
  if (!speech) return;
  playVocal(speech->voice, speech->seconds);
  textChange(speech->text, speech->seconds);
  if (chapter == kBlackoutChapter) useNightVeil();
}

// In chapters 13 and 18 Albert is interrupted and the method returns there. Otherwise the last
// line stops the one who spoke: Albert in 9 to 11, Maria in the rest.
void WellDone_Popup::onVoiceEnd() {
  ScaleInOutEffect(next_);
  // No longer busy, the talker falls to fidgeting; Albert beside Maria also drops the rest of his lines.
  if (albertTalks() && maria_) return interrupt(*albert_);
  (albertTalks() ? albert_ : maria_)->stopAllActions();
}

void WellDone_Popup::char_Random_Anim() {
  if (maria_) fidget(*maria_, kMariaPleased);
  if (albert_) fidget(*albert_, kAlbertPleased);
}

// Returns false when a button took the touch and true when it hit none of them.
bool WellDone_Popup::onTouchesBegan(Vec2 point) {
  if (menu_.contains(point)) {
    press(menu_, leaveForLevelMap);
  } else if (replay_.contains(point)) {
    press(replay_, [this] { replayView(); });
  } else if (next_.contains(point)) {
    press(next_, [this] { navigateToNextLevel(); });
  } else {
    return true;
  }
  return false;
}

// Touch and the back key are switched off first, so nothing else can be chosen while the button
// shrinks for 0.2 s and grows back for 0.1 s. The step then runs after 0.3 s. The level music
// starts at the tap for any button but Menu.
void WellDone_Popup::press(Sprite& button, std::function<void()> step) {
  if (&button != &menu_) audio().playMusic("level screen music.mp3");
  audio().stopAllEffects();
  TapSound();
  DisableTouch();
  DisableKeyBack();
  button.run(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1), std::move(step)));
}

// Stops the actions and callbacks of the chapter's layer, silences its effects and resets the pose
// counters. Without a parent just the last two are done. navigateToNextLevel uses it as its first
// step.
void WellDone_Popup::replayView() {
  if (Node* chapterLayer = parent()) {
    chapterLayer->stopAllActions();
    chapterLayer->unscheduleAll();
  }
  audio().stopAllEffects();
  resetPoseCounters();
}

// The old chapter is brought to rest before the next one opens. The next chapter comes from the
// row of game.whichLevel, read at this moment and not from chapter_.
void WellDone_Popup::navigateToNextLevel() {
  replayView();
  openChapter(chapterRow(game.whichLevel).next);
}

}  // namespace kh
