/*
 * Leads the player through cleaning a phone, one step at a time, and then through putting stickers
 * on it. Each cleaning step is a row of a table: offering its tool starts it, moves of the held
 * tool run the row's work on the phone, and when that reports success the tool leaves the hand and
 * the next step follows, at once or after a pause. The last step swaps the tool tray for the
 * sticker tray, and the chapter completes once the phone is full. The current step picks the row,
 * so it is set before anything reads the table.
 */
#include "chapters/home/phone_cleanup/phone_cleanup_view.h"

#include <array>

#include "chapters/common/cooldown.h"
#include "engine/base/random.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr std::array<std::string_view, 10> kIdleList{"Idle_EB",
                                                     "Idle",
                                                     "Idle_EB",
                                                     "Sad_Lookaround",
                                                     "Idle",
                                                     "Idle_EB",
                                                     "Worried_Mobile Clean Up_1",
                                                     "Idle",
                                                     "Idle_EB",
                                                     "Worried_Mobile Clean Up_2"};

/// How a tool lies in the hand, and what it sounds like on the screen.
struct Handling {
  PhoneTool tool;
  /// From the finger to the tool, and from there to its working end.
  Vec2 hold = {};
  Vec2 reach = {};
  std::string_view rubSound = {};
  float rubSeconds = 0;
};

constexpr Handling kTowel{
    .tool = PhoneTool::Towel, .hold = {0, 50}, .rubSound = "towel rub.mp3", .rubSeconds = 0.75f};
// With the finger at (500, 300) the bottle is placed at (500, 250) and its working end at (500 +
// 100, 250 + 205) = (600, 455).
constexpr Handling kSpray{.tool = PhoneTool::Spray, .hold = {0, -50}, .reach = {100, 205}};
constexpr Handling kCream{
    .tool = PhoneTool::Cream, .reach = {-125, 80}, .rubSound = "liquid apply.mp3", .rubSeconds = 1};
constexpr Handling kGlass{.tool = PhoneTool::Glass};
constexpr Handling kSqueegee{
    .tool = PhoneTool::Squeegee, .rubSound = "screen guard rub.mp3", .rubSeconds = 0.7f};
constexpr Handling kStickers{.tool = PhoneTool::Stickers};

struct Thanks {
  std::string_view voice;
  std::string_view animation;
  /// Until the next step.
  float seconds;
};

/// One draw in three finds no praise for a sticker.
constexpr std::array kStickerPraise{"excellent.mp3", "fantastic.mp3"};
constexpr int kStickerPraiseDraws = 3;

constexpr float kTraySlideSeconds = 0.5f;

}  // namespace

// One step of the chapter: `work` is called for each move and returns true when the step is done.
// It stays null for the stickers, whose tool is never taken in hand.
struct PhoneCleanupView::Task {
  Handling handling;
  std::string_view request;
  bool (DirtyPhone::*work)() = nullptr;
  Thanks thanks = {};
};

// Rows stand in the order of Step, since step_ is the index; a new step needs its row at the same
// place.
const PhoneCleanupView::Task& PhoneCleanupView::task() const {
  static constexpr std::array<Task, 7> kTasks{{
      {kTowel, "First, wipe the water.mp3", &DirtyPhone::wipeWater, {"fantastic.mp3", "Excellent", 1.5f}},
      {kSpray, "Spray dirt mark remover.mp3", &DirtyPhone::sprayRemover, {"nice.mp3", "Nice", 1}},
      {kTowel, "Wipe it up.mp3", &DirtyPhone::wipeDirt, {"excellent.mp3", "Excellent", 1.5f}},
      {kCream,
       "Apply scratch remover cream.mp3",
       &DirtyPhone::rubInCream,
       {"It works.mp3", "Excellent", 1.5f}},
      {kGlass, "Apply tuffen glass.mp3", &DirtyPhone::layGlass, {"It works.mp3", "Excellent", 0}},
      {kSqueegee, "Remove air gap.mp3", &DirtyPhone::rubOutBubbles, {"nice work.mp3", "Nice", 1.5f}},
      {kStickers, "Now put some cute stickers on my phone.mp3"},
  }};
  return kTasks.at(static_cast<std::size_t>(step_));
}

PhoneCleanupView::PhoneCleanupView()
    : ChapterScene({.chapter = 3, .screenName = "Kindleheart : PhoneCleanupView"}),
      bursts_(add<ParticleSetup>(1000)),
      hint_(add<HintAnimation>(1000)),
      background_(createSprite(*this, "PhoneClean_BG.png", winCentre(), -2)),
      phone_(*this),
      tools_(add<ToolTray>(10)),
      stickers_(*this),
      maria_(addMaria(*this, {859.59, -400}, 11)) {
  addSettingPanel(1000).shiftMenu(180);
  maria_.setScale(1.3f).setVisible(false);
  perform(maria_, {"Idle_EB"}, Loop::Yes);
  RandomAnimation(maria_, kIdleList);
  introduce();
}

void PhoneCleanupView::ViewStart() {
  audio().playMusic("5.mobile cleanup.mp3");
  EnableTool(Step::WipeWater);
  maria_.setVisible(true);
}

bool PhoneCleanupView::onTouchesBegan(Vec2 /*point*/) {
  toolEndCalled();  // A finger that was lifted during a pause went unheard.
  if (stickersShown_) {
    touchStickers();
  } else {
    touchTools();
  }
  return true;
}

void PhoneCleanupView::onTouchesMoved(Vec2 point) {
  if (tools_.held()) moveTool(point);
  if (stickers_.isHolding()) moveSticker(point);
}

void PhoneCleanupView::onTouchesEnded(Vec2 /*point*/) { toolEndCalled(); }

void PhoneCleanupView::EnableTool(Step step) {
  step_ = step;
  const PhoneTool tool = task().handling.tool;
  tools_.offer(tool);
  act("Lipsing_ Mobile Clean Up_1");
  playVocal(task().request);

  if (step == Step::AirGap) {
    phone_.showBubbles();
    // This tool is on the second page, so the hand shows the way there.
    hint_.BlinkHint(tools_.lowerArrow().position() + Vec2(50, 30));
    hint_.hand().setRotation(-90);
  } else if (step != Step::Stickers) {
    hint_.OneWayHintAnimation(0.5f, tools_.icon(tool).position() + Vec2(30, -40), DirtyPhone::kCentre);
  }
}

void PhoneCleanupView::touchTools() {
  if (tools_.pressArrow(touch())) hint_.HideHint();
  // Whichever item is hit is the one on offer, as itemAt skips dimmed icons, so its number is not
  // needed. During the pause between two steps the icons are all dimmed and a tap takes nothing.
  if (!tools_.itemAt(touch())) return;
  playCategoryTap();
  hint_.HideHint();
  if (step_ == Step::Stickers) {
    stickers_.tray().rewind();
    showStickers(true);
  } else {
    tools_.take(task().handling.tool);
  }
}

void PhoneCleanupView::moveTool(Vec2 finger) {
  const Handling& handling = task().handling;
  HideUI();
  // isCarrying turns true with the carry below, so the pump and its looping sound start only on
  // the first move after the bottle is taken.
  if (step_ == Step::Spray && !tools_.isCarrying()) {
    tools_.startSpraying();
    playSFX("liquid spray.mp3", Loop::Yes);
  }
  tools_.carry(finger + handling.hold);
  phone_.aimAt(finger + handling.hold + handling.reach);

  if (!handling.rubSound.empty() && phone_.isAimedAtScreen() &&
      startCooldown(background_, handling.rubSeconds)) {
    playSFX(handling.rubSound);
  }
  if ((phone_.*task().work)()) finishStep();
}

void PhoneCleanupView::finishStep() {
  if (step_ == Step::Glass) {
    playSFX("screen guard put.mp3");
    // Parks the glass before toolEndCalled, so that it vanishes from the hand instead of gliding
    // back to the tray.
    tools_.useUp();
  }
  phone_.resetDummy();
  bursts_.ResetParticle(Burst::ToolComplete, DirtyPhone::kCentre);
  tools_.DisableTool(task().handling.tool);
  // Empties the hand, so the rest of this drag moves nothing and the player has to take the next
  // tool afresh.
  toolEndCalled();

  const Thanks& thanks = task().thanks;
  playVocal(thanks.voice);
  act(thanks.animation);
  // The sticker step never comes here, since its tool is never held; the largest result is
  // therefore Step::Stickers.
  const auto next = static_cast<Step>(static_cast<int>(step_) + 1);
  if (thanks.seconds == 0) return EnableTool(next);
  after(thanks.seconds, [this, next] { EnableTool(next); });
}

void PhoneCleanupView::showStickers(bool show) {
  stickersShown_ = show;
  tools_.run(moveTo(kTraySlideSeconds, show ? StickerAlbum::kTrayAway : Vec2()));
  stickers_.tray().run(moveTo(kTraySlideSeconds, show ? Vec2() : StickerAlbum::kTrayAway));
  Touch_Method(kTraySlideSeconds);
}

void PhoneCleanupView::touchStickers() {
  if (stickers_.tray().pressArrow(touch())) return;
  if (stickers_.pressClose(touch())) return showStickers(false);
  stickers_.take(touch());
}

void PhoneCleanupView::moveSticker(Vec2 finger) {
  HideUI();
  const auto slot = stickers_.carry(finger);
  if (!slot) return;
  playSFX("object put.mp3");
  bursts_.ResetParticle(Burst::ToolComplete, kStickerSlots.at(*slot));
  if (stickers_.isPhoneFull()) {
    finishStickers();
  } else if (*slot % 2 == 1) {
    // Only slots 1 and 3 of 0 to 4 get here, and not with the sticker that fills the phone. A draw
    // of 0 or 1 picks a praise; 2 gives none.
    if (const int draw = randomBelow(kStickerPraiseDraws); draw < std::ssize(kStickerPraise)) {
      playVocal(kStickerPraise.at(draw));
      act("Excellent");
    }
  }
  toolEndCalled();
}

void PhoneCleanupView::finishStickers() {
  DisableTouch();
  phone_.switchOn();
  playVocal("cool stickers.mp3");
  perform(maria_, {"Nice", "Happy_Mobile Clean Up"});
  // The sticker icon is never disabled as the other tools are, so its pulse is ended here.
  tools_.stopBeckoning();
  scheduleOnce("viewCompleteCall", 3, [this] { viewCompleteCall(); });
}

// May be called with an empty hand, as at the start of a new touch: then it only shows the UI.
void PhoneCleanupView::toolEndCalled() {
  ShowUI();
  if (!tools_.held() && !stickers_.isHolding()) return;
  // Checked before putBack, which empties the hand and with it the knowledge that the spray was
  // sounding.
  if (tools_.held() == PhoneTool::Spray) stopSFX();
  audio().playEffect("ui button entry.mp3");
  if (tools_.held()) tools_.putBack();
  if (stickers_.isHolding()) stickers_.putBack();
}

void PhoneCleanupView::viewCompleteCall() {
  maria_.setVisible(false);
  bursts_.ResetParticle(Burst::ChapterComplete);
  complete({100000, 222});
}

void PhoneCleanupView::act(std::string_view animation) {
  maria_.clearTracks();
  perform(maria_, {animation});
}

}  // namespace kh
