/*
 * Plays three narrated pages, with a combined picture after each, as a walk through the values of
 * page_. A story page types and speaks its lines by delayed calls, while the picture moves on a
 * layer of its own beneath. A tap on Next first silences what is pending, then turns to the
 * successor of page_ once the button's pulse is over. Without that silence, late lines of the old
 * page would run into the new one.
 */
#include "chapters/home/story/starting_story.h"

#include "chapters/home/story/story_pictures.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "frontend/flourishes.h"
#include "frontend/level_screen.h"
#include "frontend/typewriter.h"
#include "frontend/voice.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr float kStoryLockSeconds = 3;

Label& addStoryLabel(Node& panel) {
  auto& label = panel.add<Label>(1, "", storyText(30, {700, 400}));
  label.setAnchor({0, 1}).setPosition({52.1f, 142.4f});
  return label;
}

ActionPtr pressDown() { return pulse(0.2f, 0.9f); }

}  // namespace

StartingStory::StartingStory()
    : Screen({.screenName = "Kindleheart : StartingStory"}),

      textPanel_(createSprite(*this, "CommonStory_Panel1.png", {547.94f, 184.33f}, 5)),
      next_(createSprite(textPanel_, "CommonStory_Next.png", {807.86f, 84.5f}, 1)),
      text_(addStoryLabel(textPanel_)),
      skip_(
          createSprite(*this, "IntroductionPopupSkip.png", {70 - wideMargin(), winSize().height - 70}, 50)) {
  audio().stopMusic();
  audio().playMusic("1.story music.mp3");
  squeeze(Squeeze::AlongLongerSide);
  createStory1();
  // Not before the transition is over: the first page has the decoders until then.
  scheduleOnce("preload", 1, [this] { preloadLaterPages(*this); });
}

void StartingStory::createStory1() {
  stageFriendsAtCollege(beginStory(Page::Story1));
  textChange("Once upon a time in college, there was a girl named Maria and a boy named Albert.", 4.69f);
  // The first line types for 4.69 s, so this one starts half a second after it, and its voice
  // another half second later, at 5.69 s.
  typeAfter(5.19f,
            "Both were best friends forever. And both were liking each other but was unable to share their "
            "feelings.",
            7.92f);
  playVoice("Story - 1(Narrator)_1.mp3");
  PlayVocal_G("Story - 1(Narrator)_2.mp3", 5.69f);
}

void StartingStory::createStory2() {
  stageParentsLeaving(beginStory(Page::Story2));
  typeAfter(2,
            "On the day of 13th february, Maria's parents went out of town to attend a marriage function for "
            "2 days.",
            7.73f);
  PlayVocal_G("Story - 2(Narrator).mp3", 2);
}

// The lines type from 2 to 6.25 s, 8.25 to 14.51 s and 14.51 to 20.33 s. The second and third
// voices lead their text by one second; 7.25 s is also when the bubble of stageMariaAlone opens,
// so the two must change together.
void StartingStory::createStory3() {
  stageMariaAlone(beginStory(Page::Story3));
  typeAfter(2, "I am alone in this house for two days. What will I do?", 4.25f);
  typeAfter(8.25f, "Idea!! Let me invite Albert. He'll give me a company and we'll have lots of fun.", 6.26f);
  typeAfter(14.51f, "And also tomorrow is valentine day. May be I will tell him my feelings.", 5.82f);
  PlayVocal_G("I am alone in this house for two days. What will I do_.mp3", 2.2f);
  PlayVocal_G("Idea!! Let me invite Albert. He'll give me acompany and we'll have lots of fun.mp3", 7.25f);
  PlayVocal_G("And also tomorrow is valentine day. May be I will tell her my feelings.mp3", 13.51f);
}

// Next answers when the panel is visible, whatever its opacity, so it can't be pressed in the
// first two seconds.
void StartingStory::FullPopup(Page page, int stories) {
  stageCombinedPicture(turnTo(page), stories);
  // The panel comes back unseen, for the sake of its Next button.
  textPanel_.setOpacity(0).run(sequence(delay(2), show()));
  audio().playEffect("Tap the button for next story.mp3");
}

// Undoes the zero opacity that FullPopup leaves; the panel itself stays hidden until the first
// textChange.
Layer& StartingStory::beginStory(Page page) {
  TouchMethod(kStoryLockSeconds);
  textPanel_.setOpacity(255);
  return turnTo(page);
}

Layer& StartingStory::turnTo(Page page) {
  page_ = page;
  textPanel_.setVisible(false);
  if (picture_) picture_->removeFromParent();
  picture_ = &add<Layer>(2);
  return *picture_;
}

void StartingStory::UINevigate(Page finished) {
  switch (finished) {
    case Page::Story1: return FullPopup(Page::Combined1, 1);
    case Page::Combined1: return createStory2();
    case Page::Story2: return FullPopup(Page::Combined2, 2);
    case Page::Combined2: return createStory3();
    case Page::Story3: return FullPopup(Page::Combined3, 3);
    case Page::Combined3: fallSilent(); return proceedToLevelMap();
  }
}

bool StartingStory::onTouchesBegan(Vec2 point) {
  if (textPanel_.isVisible() && next_.contains(touch())) {
    pressNext();
  } else if (skip_.contains(point)) {
    pressSkip();
  }
  return true;
}

void StartingStory::pressNext() {
  fallSilent();
  TouchMethod(0.5f);
  TapSound();
  text_.setText("");
  next_.run(sequence(pressDown(), [this] { UINevigate(page_); }));
}

// Touch and the back key go off at once because the exit waits for the pulse; a second press would
// start it again.
void StartingStory::pressSkip() {
  fallSilent();
  TapSound();
  DisableTouch();
  DisableKeyBack();
  skip_.run(sequence(pressDown(), proceedToLevelMap));
}

// The typing runs on the label, which is why that is stopped apart from the screen. unscheduleAll
// also drops the preload timer if it is still waiting.
void StartingStory::fallSilent() {
  stopAllActions();
  unscheduleAll();
  text_.stopAllActions();
  audio().stopAllEffects();
}

void StartingStory::textChange(std::string_view text, float seconds) {
  textPanel_.setVisible(true);
  typeText(text_, text, seconds);
}

// The lambda keeps a view, not the characters, so `text` must outlive the delay, as the callers'
// string literals do.
void StartingStory::typeAfter(float delaySeconds, std::string_view text, float seconds) {
  after(delaySeconds, [this, text, seconds] { textChange(text, seconds); });
}

void StartingStory::PlayVocal_G(std::string_view file, float delaySeconds) {
  playVoice(*this, file, delaySeconds);
}

}  // namespace kh
