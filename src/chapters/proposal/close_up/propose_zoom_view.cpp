/*
 * Strings the close-up's parts into one play by their callbacks. The opened gift leads to the
 * matches, the last lit wick to the blow prompt, and the blow to the confession, with delays that
 * leave room for the spoken lines. The parts do not call one another, except that the matches heat
 * the candles; the scene passes touches on and gives the cues.
 */
#include "chapters/proposal/close_up/propose_zoom_view.h"

namespace kh {
namespace {

constexpr std::string_view kAlbertIdle[] = {"Idle_EB",  "Idle",     "Happy_EB", "Happy",
                                            "Random_1", "Random_2", "Random_3"};
constexpr std::string_view kMariaIdle[] = {"Idle_EB",  "Idle",     "Happy_EB",      "Happy",
                                           "Random_1", "Random_2", "Happy_Thinking"};

/// The two and, over them, the veils.
constexpr int kForegroundZ = 20;

}  // namespace

// The figures and the veils share one z, so the veils must be added after the figures to lie over
// them. The candles must exist before the matches, which keep a reference to them.
Phase18_ProposeZoomView::Phase18_ProposeZoomView()
    : ChapterScene({.chapter = kNone,
                    .screenName = "Kindleheart : Phase18_ProposeZoomView",
                    .tapSound = kSoftTapSound}),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      albert_(seat("Cross_Boy_Sitting", {160, -246}, kAlbertIdle)),
      maria_(seat("Girl_Sitting", {900, -140}, kMariaIdle)),
      nightShade_(addVeil("Ph18_Night-Shedow.png")),
      candleLight_(addVeil("Ph18_Shedow-2.png")),
      candles_(add<CakeCandles>(8)),
      matches_(*this, candles_, [this] { onCandlesLit(); }),
      gift_(*this,
            {.balloonRises = [this] { perform(maria_, {"Oh"}); }, .opened = [this] { onGiftOpened(); }}),
      blowPrompt_(*this, [this] { onBlow(); }),
      confession_(*this, albert_, maria_) {
  createSprite(*this, "Ph18_Zoom_Bg.png", winCentre(), -1);
  albert_.setScaleX(-1);
  candles_.setPosition({517, 249});
  addSettingPanel(100);
  startPlaySoon();
}

Skeleton& Phase18_ProposeZoomView::seat(std::string_view figure, Vec2 origin, IdleList idle) {
  Skeleton& seated = addFigure(*this, figure, origin, kForegroundZ);
  perform(seated, {"Idle_EB"}, Loop::Yes);
  RandomAnimation(seated, idle, Expressions::Silent);
  return seated;
}

Sprite& Phase18_ProposeZoomView::addVeil(std::string_view picture) {
  Sprite& veil = createSprite(*this, picture, winCentre(), kForegroundZ);
  veil.setOpacity(0);
  return veil;
}

void Phase18_ProposeZoomView::ViewStart() {
  gift_.offer();
  confession_.cue(Confession::Cue::OpenGift);
}

void Phase18_ProposeZoomView::onGiftOpened() {
  confession_.cue(Confession::Cue::LightCandles);
  Touch_Method(6);
  // The candles start at z 8, behind the front walls at 10. Now they move above the veils, so the
  // night does not darken them.
  candles_.setZ(kForegroundZ + 1);
  // The line is over after 0.5 + 2.32 = 2.82 s, just before the box starts to come in.
  after(3, [this] {
    matches_.bringIn();
    nightShade_.run(sequence(delay(0.5f), fadeIn(1)));
  });
}

void Phase18_ProposeZoomView::onCandlesLit() {
  nightShade_.run(fadeOut(2));
  candleLight_.run(fadeIn(2));
  after(1.5f, [this] { confession_.cue(Confession::Cue::BlowCandles); });
  // The request to blow begins at 1.5 + 0.5 = 2 s and lasts 1.72 s, so it has ended when `offer`
  // stops the voice.
  after(5.5f, [this] { blowPrompt_.offer(); });
}

void Phase18_ProposeZoomView::onBlow() {
  candles_.FogAnimation();
  after(4, [this] { confession_.cue(Confession::Cue::Confess); });
}

// The pause spot comes first and keeps its touch from the rest. The matches get only what neither
// Next nor the gift has taken.
bool Phase18_ProposeZoomView::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  blowPrompt_.press(point);
  if (!confession_.press(touch()) && !gift_.press(point)) matches_.press(point);
  return true;
}

}  // namespace kh
