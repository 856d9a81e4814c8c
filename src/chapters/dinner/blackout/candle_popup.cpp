/*
 * Draws the dark hall and leads from the matches to the lit candle, the fuse box and the blowing
 * out. The match box calls lightCandle, after which a delay opens the fuse box to taps. The scene
 * later calls restoreLight, which leads through offerBlow to blowOut. A single awaiting_ value
 * decides which tap counts at the moment, and two events tell the scene when to go on.
 */
#include "chapters/dinner/blackout/candle_popup.h"

#include "chapters/common/blowing.h"
#include "chapters/dinner/common/fuse_box.h"
#include "frontend/typewriter.h"

namespace kh {
namespace {

constexpr std::string_view kCandlelight = "CandleBurning_GlowFullScreen.png";
constexpr int kSmokeOpacity = 50;

}  // namespace

CandlePopup::CandlePopup(HouseScene& scene, Events events) : BlackoutView(scene), events_(std::move(events)) {
  createBackground(*this, "CandleBurning_BG.png");
  smoke_ = &AddParticle(*this, "Prtcl_FuseBoxSmoke.plist", {930, 615}, Emission::Running, WhenDone::Stay, 0);
  fuseBox_ = &addFuseBox(*this, 0);
  darkness_ = &createBackground(*this, "CandleBurning_DarkBG.png");
  // Creation order matters: the candle goes between the two pictures of darkness.
  addCandle();
  upperDarkness_ = &createBackground(*this, "CandleBurning_DarkBg_Up.png");
  matches_ = &add<MatchBox>(0, scene, [this] { lightCandle(); });
  addBlowPrompt();
  scene_.preload(kCandlelight);
  scene_.TouchMethod(1);
  scene_.playVocal("Light it up, Albert.mp3");
}

void CandlePopup::addCandle() {
  Sprite& hand = createSprite(*this, "CandleBurning_HandWithCandle.png", {244, 303});
  glow_ = &createSprite(hand, "CandleBurning_CandleGlow.png", {690, 705});
  glow_->setVisible(false);
  flame_ = &createSprite(hand, "CandleBurning_CandleDFlame.png", {692, 617});
  // Anchored at the middle of its base, so that smoke frames of another height still rise from the
  // same point.
  flame_->setAnchor({0.5f, 0}).setVisible(false);
}

void CandlePopup::addBlowPrompt() {
  blowHint_ = &createSprite(*this, "CandleBlow_Hint_Anim1.png", {765, 615}, 100);
  blowHint_->setVisible(false).run(forever(animate(scene_.frames("CandleBlow_Hint_Anim%d.png", 1, 2), 0.2f)));
  blowHint_->add<Label>(0, "Blow", TextStyle{.font = Font::file(kStoryFont), .size = 60, .color = kBlack})
      .setPosition({blowHint_->size().width / 2, -60});
  blowButton_ = &createSprite(*this, "RingThebell_Dark_BLOW.png", {375, 630}, 10);
  ScaleInOutEffect(blowButton_->setVisible(false));
}

void CandlePopup::press(Vec2 point) {
  // The match box sees every press, but once the candle is lit none of its steps responds.
  matches_->press(point);
  if (awaiting_ == Awaiting::FuseBox && fuseBox_->contains(point)) {
    awaiting_ = Awaiting::Nothing;
    scene_.hints().HideHint();
    TapSound();
    events_.fuseBoxTapped();
  } else if (awaiting_ == Awaiting::Blow && blowButton_->contains(point)) {
    TapSound();
    ScaleInOutEffectOnce(*blowButton_);
    // Without this, a breath after the tap would call blowOut again, shifting the flame twice and
    // reporting the end twice.
    stopListeningForBlow(*this);
    blowOut();
  }
}

void CandlePopup::lightCandle() {
  scene_.playSFX("candle ignite.mp3");
  scene_.playVocal("Oh god!! There's the smoke coming out of that electricity board.mp3");
  glow_->setVisible(true);
  flame_->setVisible(true);
  // The same sprite turns from darkness into candlelight and so keeps its place among the layers.
  // restoreLight hides it later.
  darkness_->setPicture(kCandlelight);
  scene_.reward({550, 600});
  scene_.hints().BlinkHint(fuseBox_->position() + Vec2(20, -20), 2, kUntilHidden);
  // Until then a tap on the fuse box does nothing. The delay equals the one given to the hint.
  after(2, [this] { awaiting_ = Awaiting::FuseBox; });
}

void CandlePopup::restoreLight() {
  blowHint_->setVisible(true);
  darkness_->setVisible(false);
  upperDarkness_->setVisible(false);
  after(3.5f, [this] { offerBlow(); });
}

void CandlePopup::offerBlow() {
  awaiting_ = Awaiting::Blow;
  blowButton_->setVisible(true);
  // A breath and a tap on the button are two ways to the same end; whichever comes first leads to
  // blowOut.
  listenForBlow(*this, [this] {
    blowButton_->setVisible(false);
    blowOut();
  });
}

void CandlePopup::blowOut() {
  // Cleared first, so that further taps on the button are ignored.
  awaiting_ = Awaiting::Nothing;
  scene_.playSFX("Blow.mp3");
  glow_->setVisible(false);
  // The flame's sprite becomes the smoke, moved from (692, 617) to (682, 607) in the hand's space.
  // Its 31 frames take 3.1 s.
  flame_->setOpacity(kSmokeOpacity).setPosition(flame_->position() - Vec2(10, 10));
  flame_->run(animate(scene_.frames("Candle_Burning_BlowSmoke_%d.png", 1, 31), 0.1f));
  blowHint_->setVisible(false);
  events_.blownOut();
}

}  // namespace kh
