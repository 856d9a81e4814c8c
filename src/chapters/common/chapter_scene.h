#pragma once

#include <string_view>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "frontend/cast.h"
#include "frontend/chapter_table.h"
#include "frontend/idle.h"
#include "frontend/setting_panel.h"
#include "frontend/voice.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"
#include "runtime/hint_animation.h"
#include "runtime/particle_setup.h"
#include "runtime/screen.h"

namespace kh {

/// Where a popup goes among the chapter's children.
struct PopupPlace {
  int z;
  int tag;
};

/// From the finger to a small thing that it carries, which it would otherwise hide.
inline constexpr Vec2 kAboveFinger{0, 80};

/// The frame of every chapter scene; this header also brings in the words that chapters are written in.
///
/// A chapter builds its nodes in its constructor and ends that with `introduce()`. Play begins in
/// `ViewStart`, goes on in the touch handlers and ends with `complete()`. The first and the last happen
/// once, however many taps ask for them. The layer is squeezed, and follows one finger at a time unless
/// its traits say otherwise.
class ChapterScene : public Screen, public Playable {
 public:
  ChapterNumber chapter() const override { return chapter_; }
  void startPlay() override;
  /// Whether play has started and the completion popup is still to come.
  bool isInPlay() const { return started_ && !completed_; }

  /// Speaks a line, cutting the one before. The delay is an action of this layer.
  void PlayVocal_R(std::string_view file, float delaySeconds = 0) { playVoice(*this, file, delaySeconds); }
  void PlayVocal_G(std::string_view file, float delaySeconds = 0) { PlayVocal_R(file, delaySeconds); }

  /// The scene's own voice and effect, apart from `TagVocal` and `TagSFX`. Each cuts the one it played
  /// before.
  void playVocal(std::string_view file) { vocalId_.play(file); }
  void playSFX(std::string_view file, Loop loop = Loop::No) { sfxId_.play(file, loop); }
  void stopVocal() { vocalId_.stop(); }
  void stopSFX() { sfxId_.stop(); }

  SettingPanel& settingPanel() const { return *settingPanel_; }
  void HideUI() { settingPanel_->setVisible(false); }
  void ShowUI() { settingPanel_->setVisible(true); }

 protected:
  struct Traits {
    /// Written to `whichLevel`; kNone for a later scene of a chapter, which leaves it as it is.
    ChapterNumber chapter;
    std::string_view screenName;
    std::string_view tapSound = kCommonTapSound;
    Squeeze squeeze = Squeeze::Horizontally;
    Fingers fingers = Fingers::One;
  };

  /// Whether idle animations play their "Character_" sounds.
  enum class Expressions : bool { Silent, Voiced };

  explicit ChapterScene(const Traits& traits);

  /// The start of play.
  virtual void ViewStart() = 0;

  /// Where a button in the top right corner goes.
  static DesignPosition topRight();

  SettingPanel& addSettingPanel(int z);
  /// Adds the introduction popup, which starts play when it closes.
  void introduce(PopupPlace place = {100000, 22233});
  /// For a scene without an introduction: starts play one second from now.
  void startPlaySoon();
  /// Answers a tap on the Done button, and ends the timers, the effects and the input of this layer.
  void acceptDone(Node& done);
  /// The chapter's large burst, at once and in the middle of the window.
  void throwConfetti(int z = kBurstZ) { playBurst(*this, Burst::ChapterComplete, winCentre(), z); }
  /// Adds the completion popup.
  void complete(PopupPlace place = {10000, 222});

  /// From now on `figure` idles through `list`, in place of any list it had. The list must last: make it
  /// a constexpr array. Stopping the timers of the figure ends it.
  static void RandomAnimation(Skeleton& figure, IdleList list, Expressions expressions = Expressions::Voiced);

 private:
  ChapterNumber chapter_;
  SettingPanel* settingPanel_ = nullptr;
  SoundChannel vocalId_;
  SoundChannel sfxId_;
  /// Never on stage: the figures that wait here keep their pictures loaded.
  Node wings_;
  bool started_ = false;
  bool completed_ = false;
};

}  // namespace kh
