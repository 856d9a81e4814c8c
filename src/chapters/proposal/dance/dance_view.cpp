/*
 * Shows one of two skeletons in a looping dance, as the player picks from a panel of four
 * thumbnails. A touch is tested against Done first, then handed to the panel, which reports a pick
 * to `changeDance`. Done stays at scale 0 until the first pick brings it up, and `finish` ends the
 * scene.
 */
#include "chapters/proposal/dance/dance_view.h"

#include <array>

#include "chapters/proposal/dance/disco.h"
#include "runtime/counters.h"

namespace kh {
namespace {

constexpr Vec2 kDanceFloor{497, 109};
constexpr std::array kDances{"D1", "D2", "D3", "D4"};
constexpr std::array kPraise{"Wow...Nice choice.mp3", "Wow.mp3", "nice.mp3"};

}  // namespace

DanceView::DanceView()
    : CelebrationScene({.chapter = 18, .screenName = "Glimmerfen : DanceView"}),
      done_(createSprite(*this, "Setting_Done.png", {795 + game.I5_Width, 700}, 50)),
      faceToFace_(looping(addFigure(*this, "Dance", kDanceFloor, 2), "D1")),
      sideBySide_(looping(addFigure(*this, "Front_Dance", kDanceFloor, 2), "D3")),
      panel_(createSubPanel()),
      hand_(createSprite(*this, "IndicationHand.png", {929 + game.I5_Width, 414}, 10)) {
  done_.setScale(0);
  sideBySide_.setVisible(false);
  hand_.setAnchor({0.2f, 0.9f}).setVisible(false);
  introduce({55, 22233});
  addSettingPanel(10);
  addDisco(*this);
}

// Called from the constructor's initialiser list, so `done_` must stay declared before `panel_`:
// it is handed over here already made.
ThumbPanel DanceView::createSubPanel() {
  return {*this,
          done_,
          {.pictures = "DanceView_Panel_Thumb_%d.png",
           .count = kDances.size(),
           .counterKey = kDanceMovesDoneKey,
           .picksBeforePulse = 2,
           .onChoice = [this](int index) { changeDance(index); }}};
}

void DanceView::ViewStart() {
  audio().playMusic("19.couple dance music.mp3");
  hand_.setVisible(true).run(forever(sequence(scaleTo(0.3f, 0.8f), scaleTo(0.2f, 1))));
}

bool DanceView::onTouchesBegan(Vec2 point) {
  if (done_.contains(point)) {
    finish();
    return false;
  }
  if (panel_.press(touch()) != ThumbPanel::Tapped::Nothing) hand_.setVisible(false);
  return true;
}

void DanceView::changeDance(int index) {
  praiseUnlessBusy(kPraise, 2);
  const bool facing = index < 2;
  faceToFace_.setVisible(facing);
  sideBySide_.setVisible(!facing);
  // Indexes 0 and 1 play D1 and D2 on the face-to-face skeleton, 2 and 3 play D3 and D4 on the
  // other. Index 2, for example, gives `facing` false and loops D3.
  looping(facing ? faceToFace_ : sideBySide_, kDances[index]);
  done_.setScale(1);
}

void DanceView::finish() {
  DisableKeyBack();
  finishWith(done_);
}

}  // namespace kh
