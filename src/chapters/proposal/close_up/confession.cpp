/*
 * Plays a table of spoken lines, one step at a time. A cue or a tap on Next sets `step_`, and
 * `StoryAction` then starts the voice, while `talk` follows half a second later with the speaker's
 * animation. What is still to come for a line is scheduled on one clock node, so that the next
 * line can cancel it. The last line closes the panel and opens the next screen.
 */
#include "chapters/proposal/close_up/confession.h"

#include "runtime/catalogue.h"

namespace kh {
namespace {

/// When a line is typed on the panel.
enum class Typed { Never, AtOnce, WithVoice };

// Joins what is said with the animation that its speaker acts and the moment its text appears.
struct SpokenLine {
  StoryLine line;
  std::string_view animation;
  Typed typed;
  /// Rounds of plain talking that fill the rest of a long line.
  int moreTalk = 0;
};

constexpr std::string_view kTelling = "Maria, I want to tell you something.";
constexpr std::string_view kOverjoyed = "Seriously?? So you love me, right???";

// The order is the play's order, and the first four entries must stay in step with `Cue`, whose
// values index this table. The lines never typed are those spoken while the panel is still below
// the screen.
constexpr SpokenLine kLines[] = {
    {{Speaker::Albert, "Open it, Maria. That's for you.", 3.03f}, "Lipsing_2", Typed::Never},
    {{Speaker::Albert, "Let me light the candles, for you.", 2.32f}, "Lipsing_2", Typed::Never},
    {{Speaker::Maria, "Blow the candles, now.", 1.72f}, "Lipsing_2", Typed::Never},
    {{Speaker::Albert, "Maria, I want to tell you something.", 3.03f}, kTelling, Typed::AtOnce},
    {{Speaker::Maria, "What??", 0.84f}, "What", Typed::AtOnce},
    {{Speaker::Albert,
      "From such a long time, we are best friends. But I never knew when I started loving you.", 10.94f,
      "From such a long time, we are best friends. But I never knew when.mp3"},
     kTelling,
     Typed::WithVoice,
     3},
    {{Speaker::Maria, "Really????", 0.91f}, "Really", Typed::WithVoice},
    {{Speaker::Albert, "Let me complete. I have tried so many times to tell you about my feeling but failed.",
      6.84f},
     kTelling,
     Typed::WithVoice,
     1},
    {{Speaker::Maria,
      "Albert, I was going to tell you about my feelings. And that's why I have arranged this valentine "
      "party.",
      7.23f, "Albert, I was going to tell you about my feelings.mp3"},
     "I was going to tell you about my",
     Typed::WithVoice},
    {{Speaker::Albert, "Seriously?? So you love me, right???", 3.43f}, kOverjoyed, Typed::WithVoice},
    {{Speaker::Maria, "Of course I love you, stupid.", 3.03f},
     "Of course I love you stupid",
     Typed::WithVoice},
    {{Speaker::Albert, "I love you, too Maria.", 2.3f}, kOverjoyed, Typed::WithVoice},
};

/// From the start of a step until its speaker begins.
constexpr float kBreath = 0.5f;

}  // namespace

Confession::Confession(ChapterScene& scene, Skeleton& albert, Skeleton& maria)
    : scene_(scene),
      albert_(albert),
      maria_(maria),
      panel_(scene.add<StoryPanel>(1000, StoryPanel::Style::Sliding, Speaker::Albert)),
      lineClock_(scene.add<Node>(0)) {
  panel_.setPosition({winCentre().x, StoryPanel::kWaitingY});
  // Below the screen, it holds the first line until the blow brings it up.
  panel_.label().setText(kLines[0].line.text);
}

void Confession::cue(Cue cue) {
  if (cue == Cue::Confess) panel_.slideUp();
  step_ = static_cast<std::size_t>(cue);
  StoryAction();
}

bool Confession::press(const Touch& touch) {
  if (!panel_.pressNext(touch)) return false;
  for (Skeleton* figure : {&albert_, &maria_}) perform(*figure, {"Idle_EB"});
  // The last line must not get here, since `StoryAction` indexes the table unchecked; `leave` dims
  // Next and turns touch off for that.
  ++step_;
  StoryAction();
  return true;
}

void Confession::StoryAction() {
  const StoryLine& line = kLines[step_].line;
  const Typed typed = kLines[step_].typed;
  // `talk` reads `step_` only when it fires, so a start left over from the previous line would act
  // this one too early.
  lineClock_.stopAllActions();
  panel_.showSpeaker(line.speaker);
  if (step_ == 0) {
    // The transition may still be the running scene, and would take a delayed line away with it.
    playVoice(lineClock_, line.voiceFile(), kBreath);
  } else {
    SettingPanel::PlayVocallll(line.voiceFile(), kBreath);
  }
  // This text starts half a second ahead of the voice; the `WithVoice` lines wait for `talk`.
  if (typed == Typed::AtOnce) panel_.textChange(line.text, line.seconds);
  lineClock_.after(kBreath, [this] { talk(); });

  if (step_ + 1 == std::size(kLines)) {
    leave(kBreath + line.seconds);
  } else if (typed != Typed::Never) {
    ScaleInOutEffect(panel_.nextButton(), kBreath + line.seconds);
  }
}

void Confession::talk() {
  const auto& [line, animation, typed, moreTalk] = kLines[step_];
  if (typed == Typed::WithVoice) panel_.textChange(line.text, line.seconds);
  Skeleton& speaker = line.speaker == Speaker::Albert ? albert_ : maria_;
  speaker.setAnimation(kActingTrack, animation);
  // These rounds queue behind the line's own animation, and the idle loop behind them. The line of
  // 10.94 s gets three, so that the mouth does not rest too soon.
  for (int round = 0; round < moreTalk; ++round) speaker.addAnimation(kActingTrack, "Lipsing_1");
  speaker.addAnimation(kActingTrack, "Idle_EB", Loop::Yes);
}

void Confession::leave(float lineSeconds) {
  panel_.dimNext();
  scene_.DisableTouch();
  panel_.slideDownAfter(lineSeconds);
  // Waits for the panel's slide as well as the line. For the last line that is 0.5 + 2.3 = 2.8 s
  // plus the slide.
  lineClock_.after(lineSeconds + StoryPanel::kSlideSeconds,
                   [] { openScreen("Phase18_ProposeView2", fadeThroughBlack(1)); });
}

}  // namespace kh
