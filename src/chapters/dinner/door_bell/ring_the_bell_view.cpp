/*
 * Plays a scripted visit in which touches and timers take turns. `awaiting_` names the one thing
 * in the scene whose touch moves the story on, and its handler starts the actions that set up the
 * next wait. Once the door is open, the Next button walks through a table of replies, with `step_`
 * as the index, broken by a hug that has to be touched. Independently, a poll five times a second
 * gives idle animations to figures that are not busy.
 */
#include "chapters/dinner/door_bell/ring_the_bell_view.h"

#include <utility>

#include "chapters/dinner/door_bell/lock/unlock_door_puzzle.h"
#include "engine/base/random.h"
#include "runtime/custom_actions.h"

namespace kh {
namespace {

using enum Speaker;

constexpr StoryLine kArrival{Albert, "Let me ring the doorbell.", 1.77f};
constexpr StoryLine kAtTheWindow{Maria, "Ohh...It's him. Catch your breath, you crazy girl. Fuhh..!", 4.7f,
                                 "Ohh...It's him. Catch your breath, you crazy girl. Fuhh.mp3"};
constexpr StoryLine kCallForHelp{Maria, "Hey! Help me to open this door.", 2.45f};
constexpr StoryLine kGreeting{Maria, "Hi Albert!", 1.38f};
constexpr StoryLine kFright{Maria, "Oh my god!! What was that??", 2.64f};

/// What a tap on Next brings.
struct Reply {
  StoryLine line;
  Loop talking = Loop::Yes;
  Loop idleAfter = Loop::Yes;
};

// Indexed by step_. The empty entry holds the place of the hug, which is started by a touch on the
// couple and not by Next, so that the later entries keep their numbers.
constexpr Reply kDialogue[] = {
    {{Albert, "Hey Maria!", 1.64f}},
    {{Maria, "Happy Valentines Day, Albert. I am glad you came.", 4.15f}},
    {{Albert, "It's my pleasure, Maria. Happy Valentines Day.", 3.5f}},
    {},  // The hug.
    {{Albert, "Hmm...I think that's a short circuit. That's why lights are gone.", 4.88f}},
    {{Maria, "Albert, I am so scared with darkness. Please stay with me.", 5.06f}, Loop::Yes, Loop::No},
    {{Albert, "Chill Maria. I am here with you. Just don't worry okay. I will take care of this.", 6.9f,
      "Chill Maria. I am here with you. Just don't worry. I will fix it out.mp3"},
     Loop::Yes,
     Loop::No},
    {{Maria, "Alright. But, we'll fix it together. First, we need to search candles.", 5.25f},
     Loop::No,
     Loop::No},
};

// These are positions in kDialogue and must change along with it.
constexpr int kGreetBackStep = 0;
constexpr int kHugStep = 3;
constexpr int kDarkStep = 4;
constexpr int kEndStep = std::ssize(kDialogue);

constexpr Size kNextTapArea{40, 40};
/// Drawn this small, the button's disc lies within its tap area.
constexpr float kNextScale = 0.52f;

/// The large ones, which are decoded while Maria is at the window.
constexpr const char* kHallPictures[] = {
    "RTB_Inside_Bg.png",      "RTB_Inside_BGWall.png",        "RingThebell_DarkBack.png",
    "RTB_LockPuzzle_BG.png",  "RTB_LockPuzzle_MainImage.png", "RTB_Inside_Bg_Back.png",
    "Complete_PopupBgNEW.png"};

/// Cuts what the figure was doing and has it play these.
void act(Skeleton& figure, std::initializer_list<std::string_view> animations, Loop last = Loop::No) {
  interrupt(figure);
  perform(figure, animations, last);
}

/// The idle randomiser leaves a busy figure alone.
void keepBusy(Skeleton& figure, float seconds) { figure.run(delay(seconds)); }

/// As `act`, and keeps the figure busy for one round of them.
void actOut(Skeleton& figure, std::initializer_list<std::string_view> animations) {
  act(figure, animations);
  keepBusyFor(figure, animations);
}

void idleAfter(Skeleton& figure, float seconds, Loop loop) {
  // The waiting action also keeps the figure busy, as in keepBusy, so the randomiser does not cut
  // into the line before "Idle" is set.
  figure.run(sequence(delay(seconds), SkSetAnimation::create(figure, "Idle", loop)));
}

template <class View>
void idleIn(View* view) {
  // The views are made one after another as the story goes on, so a later one may still be null
  // when the poll runs.
  if (!view) return;
  if (!view->albert.isBusy()) actOut(view->albert, {"Idle", "Idle_EB"});
  if (!view->maria.isBusy()) actOut(view->maria, {randomBelow(2) == 0 ? "Left" : "Right", "Idle", "Idle_EB"});
}

}  // namespace

RingTheBell_View::RingTheBell_View()
    : HouseScene({.chapter = 13, .screenName = "Kindleheart : RingTheBell_View"}),
      porch_(createOutSideView()),
      panel_(add<StoryPanel>(10, StoryPanel::Style::Centred, Albert)) {
  moveMenuOutOfTheWay();
  panel_.setPosition({512, 200}).setVisible(false);
  panel_.nextButton().setScale(kNextScale).setVisible(false);
  preload({"RTb_Outside_ZoomBg.png", "RTb_Outside_Zoom_WindowBack.png", "RTB_LockPuzzle_Back.png"});
  introduce();
}

void RingTheBell_View::ViewStart() {
  audio().playMusic("14.ring the bell view music.mp3");
  act(porch_.albert, {"Popup_Lipsing_1", "Indicate_RingBell", "Idle"}, Loop::Yes);
  keepBusy(porch_.albert, 1.8f);
  say(kArrival);
  // The arrival line lasts 1.77 s, so the close-up of the bell comes just after it.
  after(1.8f, [this] {
    panel_.setVisible(false);
    create_OutsideZoom();
  });
  scheduleEvery("char_RandomAnim", 0.2f, [this] { char_RandomAnim(); });
}

bool RingTheBell_View::onTouchesBegan(Vec2 point) {
  if (const Node* target = awaitedNode(); target && target->contains(point)) {
    hints().HideHint();
    // The wait is cleared before the handler runs. A second touch thus cannot start the same step
    // twice, and a handler can set a new wait without having it overwritten.
    switch (std::exchange(awaiting_, Awaiting::Nothing)) {
      case Awaiting::Bell: ringBell(); break;
      case Awaiting::Chain: openPuzzle(); break;
      case Awaiting::Door: knock(point); break;
      case Awaiting::Couple: hug(); break;
      case Awaiting::Nothing: break;
    }
  }
  // The bound keeps pressNext from reading past the table after the last reply.
  if (isOnNext(point) && step_ < kEndStep) pressNext();
  return true;
}

const Node* RingTheBell_View::awaitedNode() const {
  // The pointers need no null test: Bell is set after bellView_ is made, and the other three waits
  // after hall_ is.
  switch (awaiting_) {
    case Awaiting::Bell: return &bellView_->bell;
    case Awaiting::Chain: return &hall_->chain;
    case Awaiting::Door: return &hall_->closedDoor;
    case Awaiting::Couple: return &hall_->couple;
    case Awaiting::Nothing: break;
  }
  return nullptr;
}

PorchView& RingTheBell_View::createOutSideView() { return add<PorchView>(0); }

void RingTheBell_View::create_OutsideZoom() {
  bellView_ = &add<BellView>(0);
  hints().BlinkHint(bellView_->bell.position() + Vec2(40, -50));
  actOut(bellView_->albert, {"Idle", "Indicate_RingBell"});
  awaiting_ = Awaiting::Bell;
}

void RingTheBell_View::ringBell() {
  Sprite& bell = bellView_->bell;
  audio().playEffect("door bell.mp3");
  reward(bell.position(), 0.2f);
  bell.run(animate(frames("RTb_Outside_Zoom_Bell%d.png", 2, 1), 0.2f));
  for (const char* picture : kHallPictures) preload(picture);
  // The close-up is shrunk to nothing and not removed, because this sequence runs on it and the
  // idle poll still uses bellView_. Maria appears 1.2 s after the touch and stays for the 4.7 s of
  // her line, so the hall comes 5.9 s after the ring.
  bellView_->run(sequence(
      delay(1.2f), scaleTo(0, 0), [this] { showMariaAtWindow(); }, delay(4.7f),
      [this] { createInsideView(); }));
}

void RingTheBell_View::showMariaAtWindow() {
  Skeleton& maria = porch_.maria;
  act(maria, {"Oh_my_god_Extra"});
  say(kAtTheWindow);
  // The two delays add up to 4.7 s, the length of her line. The last second keeps her busy, so the
  // randomiser leaves the pose alone.
  maria.run(sequence(delay(3.7f), SkSetAnimation::create(maria, "Pose_2"), delay(1)));
}

void RingTheBell_View::createInsideView() {
  hall_ = &add<HallView>(0, *this);
  porch_.setScale(0);
  hints().BlinkHint(hall_->chain.position() + Vec2(30, -30));
  act(hall_->maria, {"Pointing_House_Decoration"});
  keepBusy(hall_->maria, kCallForHelp.seconds);
  say(kCallForHelp);
  // The panel runs the sequence, though its last part acts on Maria: when her call ends, the
  // caption goes and she falls idle.
  panel_.run(
      sequence(delay(kCallForHelp.seconds), hide(), SkSetAnimation::create(hall_->maria, "Idle", Loop::Yes)));
  TouchMethod(2);
  awaiting_ = Awaiting::Chain;
}

void RingTheBell_View::openPuzzle() {
  TapSound();
  // Undoes moveMenuOutOfTheWay while the puzzle is up; doorOpen sends the button away again.
  settingPanel().menuButton().setX(static_cast<float>(60 - game.I5_Width));
  // The puzzle covers it, so it need not be drawn.
  hall_->setVisible(false);
  // The puzzle calls doorOpen before it removes itself, so the hall is visible again by the time
  // it is uncovered.
  add<UnlockDoor_Puzzle>(10, [this] { doorOpen(); });
}

void RingTheBell_View::doorOpen() {
  moveMenuOutOfTheWay();
  hall_->setVisible(true);
  hall_->unchain();
  reward(hall_->chain.position());
  hints().BlinkHint(hall_->closedDoor.position() + Vec2(-50, 0));
  awaiting_ = Awaiting::Door;
}

void RingTheBell_View::knock(Vec2 point) {
  TapSound();
  const auto open = [this] {
    playSFX("door open.mp3");
    hall_->openDoor();
  };
  // The knock picture is hidden and not removed, as the rest of the sequence runs on it. The door
  // opens after 0.3 s and the greeting follows at 0.7 s.
  createSprite(*hall_, "RingThebell_KnockKnock.png", point, 9)
      .run(sequence(delay(0.3f), hide(), open, delay(0.4f), [this] { greet(); }));
}

void RingTheBell_View::greet() {
  audio().playMusic("14_2.hug music.mp3");
  act(hall_->maria, {"Hi", "Blushing"}, Loop::Yes);
  keepBusy(hall_->maria, 3);
  panel_.nextButton().setVisible(true);
  say(kGreeting);
}

bool RingTheBell_View::isOnNext(Vec2 point) const {
  const Sprite& next = panel_.nextButton();
  // Both flags are needed: hiding the panel does not change the button's own flag. The button's
  // place is relative to the panel and the touch to the scene, so it is transformed before they
  // are compared.
  return panel_.isVisible() && next.isVisible() &&
         Rect::around(panel_.toParentTransform()(next.position()), kNextTapArea).contains(point);
}

void RingTheBell_View::pressNext() {
  TapEffect(panel_.nextButton(), kNextScale);
  panel_.label().stopAllActions();
  // The former line is silenced before say() starts the next, so a quick player does not hear two
  // voices at once.
  stopVocal();
  TapSound();
  // The button takes 0.2 s to vanish after the third reply. A press in that time must not reach
  // the empty hug entry.
  if (step_ == kHugStep) return;

  const Reply& reply = kDialogue[step_];
  say(reply.line);
  // The step moves on here, so the tests below see the number of the next one. The third reply
  // raises it from 2 to 3, which is kHugStep, and the last from 7 to 8, which is kEndStep.
  if (step_++ == kGreetBackStep) return greetBack();

  Skeleton& couple = hall_->couple;
  const float seconds = reply.line.seconds;
  act(couple, {reply.line.speaker == Maria ? "G_Lipsing" : "B_Lipsing"}, reply.talking);
  if (step_ == kHugStep) {
    panel_.nextButton().run(sequence(delay(0.2f), hide()));
    // The hug is offered once the spoken line is over. The return skips idleAfter, so no idle is
    // set for this reply.
    couple.after(seconds, [this] { offerHug(); });
    return;
  }
  idleAfter(couple, seconds, reply.idleAfter);
  if (step_ == kEndStep) after(seconds, [this] { isViewComplete(); });
}

void RingTheBell_View::greetBack() {
  // The first reply is acted by Albert's own figure; the couple speaks from the second reply on.
  // They are brought together 1.2 s into his line of 1.64 s.
  act(hall_->albert, {"RingBell_Hi", "Idle"}, Loop::Yes);
  keepBusy(hall_->albert, kDialogue[kGreetBackStep].line.seconds);
  after(1.2f, [this] { hall_->bringTogether(); });
}

void RingTheBell_View::offerHug() {
  panel_.setVisible(false);
  panel_.label().setText(" ");
  hints().BlinkHint(hall_->couple.position() + Vec2(30, 400));
  awaiting_ = Awaiting::Couple;
}

void RingTheBell_View::hug() {
  actOut(hall_->couple, {"Hug"});
  // The lights go out when the hug animation has run its length. Meanwhile step_ stays at
  // kHugStep.
  after(hall_->couple.animationDuration("Hug"), [this] { lightOff(); });
}

void RingTheBell_View::lightOff() {
  hall_->blowFuse();
  act(hall_->couple, {"G_Lipsing"}, Loop::Yes);
  idleAfter(hall_->couple, kFright.seconds, Loop::No);
  panel_.nextButton().setVisible(true);
  say(kFright);
  // Steps over the empty hug entry, so the next press brings Albert's line about the short
  // circuit.
  step_ = kDarkStep;
}

void RingTheBell_View::isViewComplete() {
  panel_.setVisible(false);
  celebrate();
  complete();
}

void RingTheBell_View::say(const StoryLine& line) {
  panel_.showSpeaker(line.speaker);
  // The caption gets the length of the line, while the voice is started separately; the seconds in
  // the tables should match the recordings.
  panel_.textChange(line.text, line.seconds);
  playVocal(line.voiceFile());
}

void RingTheBell_View::moveMenuOutOfTheWay() {
  settingPanel().menuButton().setX(static_cast<float>(game.I5_Width + 800));
}

void RingTheBell_View::char_RandomAnim() {
  idleIn(&porch_);
  idleIn(bellView_);
  idleIn(hall_);
  if (hall_ && !hall_->couple.isBusy()) actOut(hall_->couple, {"Idle", "Idle"});
}

}  // namespace kh
