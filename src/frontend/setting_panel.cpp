/*
 * Runs the pause button and the idle prompts of a chapter. Both hang on touches: a finger going
 * down stops idleClock_, and one lifting starts the round of prompts afresh. The prompts are
 * actions of a node of their own, so stopping them leaves the menu button's effects alone.
 */
#include "frontend/setting_panel.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "frontend/chapter_table.h"
#include "frontend/popups/exit_popup.h"
#include "frontend/voice.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"
#include "runtime/particle_setup.h"

namespace kh {
namespace {

constexpr int kMenuInset = 60;

constexpr std::array kIdlePrompts{
    "Hey are you there_.mp3",       "Come on.mp3",       "Hey! Let's play.mp3",
    "Please come back.mp3",         "Start playing.mp3", "What are you waiting for_.mp3",
    "Are you sleeping or what_.mp3"};

}  // namespace

SettingPanel::SettingPanel()
    : Screen({.screenName = "Kindleheart : SettingPanel", .tapSound = kSoftTapSound}),
      particles_(add<ParticleSetup>(100)),
      idleClock_(add<Node>(0)),
      menuButton_(createSprite(*this, "Setting_Menu.png",
                               {kMenuInset - game.I5_Width, winSize().height - kMenuInset}, 100)) {
  scheduleOnce("Start_Vocal", 1, [this] { Start_Vocal(); });
}

// The running scene serves as the clock, so a delayed line goes with it. With no scene there is no
// clock, and the line is spoken at once whatever the delay.
void SettingPanel::PlayVocallll(std::string_view file, float delaySeconds) {
  Scene* scene = director().runningScene();
  if (!scene) return playVoice(file);
  playVoice(*scene, file, delaySeconds);
}

void SettingPanel::moveMenuToTopRight() {
  // Mirrors the constructor's place: the two x values add up to the window's width.
  menuButton_.setX(winSize().width + static_cast<float>(game.I5_Width - kMenuInset));
}

void SettingPanel::ScaleEffect() { ScaleInOutEffect(menuButton_); }

void SettingPanel::ViewStart() {
  audio().stopAllEffects();
  startPlayOf(parent(), game.whichLevel);
}

void SettingPanel::Start_Vocal() {
  // The first prompt comes at 1 + 20 + 30 = 51 s: the constructor's timer, this wait, then the
  // loop's delay, which stands before its line.
  idleClock_.after(20, [this] { startIdleVocal(); });
}

void SettingPanel::startIdleVocal() {
  // Each finger that lifts comes here, and there is to be one round of prompts only.
  idleClock_.stopAllActions();
  idleClock_.run(forever(sequence(delay(30), [] { playVoice(randomOf(kIdlePrompts)); })));
}

bool SettingPanel::onTouchesBegan(Vec2 point) {
  idleClock_.stopAllActions();
  // A hidden panel would hide the pause popup with it, and leave the chapter frozen for no seen reason.
  if (!isVisible() || !menuButton_.isVisible() || !menuButton_.contains(point)) return true;
  // Comes before TapSound, or it would silence that too.
  audio().stopAllEffects();
  TapSound();
  ExitPopUp::openByPressing(menuButton_, *this);
  return false;
}

void SettingPanel::onTouchesEnded(Vec2 /*point*/) { startIdleVocal(); }

}  // namespace kh
