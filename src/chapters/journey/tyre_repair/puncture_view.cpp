/*
 * Directs the tyre repair as a scene that passes touches to one close-up at a time through view_.
 * A tap on the flat wheel opens the wheel view, whose callbacks bring up the tube and later report
 * that the bolts are tight and the drill is gone. The tube's callback gives the touches back to
 * the wheel view. At the end the whole car is shown again and the scene leaves for the race.
 */
#include "chapters/journey/tyre_repair/puncture_view.h"

#include "chapters/journey/tyre_repair/tube_view.h"
#include "engine/scene/director.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"

namespace kh {
namespace {

constexpr Vec2 kAlbertsFeet{301.35, 204.3};
constexpr Rect kFlatWheel{427, 207, 140, 175};
constexpr float kLamentSeconds = 7.5f;

constexpr std::string_view kGlum[] = {"Sad_EB", "Kick_Tyer", "Sad_EB"};
constexpr std::string_view kContent[] = {"Idle_EB", "Idle", "Idle_EB"};

constexpr std::string_view kLaterPictures[] = {"Phase12_Puncture_Car.png",     "Phase12_Puncture_Tyre_1.png",
                                               "Phase12_Puncture_Tyre_2.png",  "Phase12_Puncture_bg2.png",
                                               "P12_Puncture_Tube1.png",       "P12_Puncture_Tube2.png",
                                               "Phase12_Puncture_CarFull2.png"};

}  // namespace

Phase12_PunctureView::Phase12_PunctureView()
    : ChapterScene({.chapter = kNone,
                    .screenName = "Kindleheart : Phase12_PunctureView",
                    .squeeze = Squeeze::AlongLongerSide}),
      workshop_(*this),
      car_(createSprite(*this, "Phase12_Puncture_CarFull1.png", {442.12, 318.11}, 2)),
      albert_(addAlbert(*this, kAlbertsFeet, 2)) {
  game.isBannerHide = false;
  demoClass::Show_Banner();
  audio().playMusic("level screen music.mp3");
  createSprite(*this, "Phase12_Puncture_bg1.png", winCentre());
  addSettingPanel(100);
  albert_.setScale({-0.7, 0.7});
  workshop_.hint().ShowTapHintHand({482.05, 280.17}, 0, kLamentSeconds);
  TouchMethod(kLamentSeconds);
  // Loaded now, so that the close-ups and the repaired car don't have to wait for their pictures
  // later.
  for (const std::string_view picture : kLaterPictures) preload(picture);
  startPlaySoon();
}

void Phase12_PunctureView::Start_Vocal() {
  perform(albert_, {"Sad_EB", "Sad_Lipsing", "Normal_Lipsing", "Normal_Lipsing"});
  RandomAnimation(albert_, kGlum);
  playVoice("Oh no!!! Car Tyre is punctured. Now I need to repair it.mp3");
}

bool Phase12_PunctureView::onTouchesBegan(Vec2 point) {
  // If the last finger went up unheard, during a pause, this one carries on with what it held.
  if (view_ && !view_->isHolding()) view_->press(point);
  if (!view_ && kFlatWheel.contains(point)) tapWheel();
  return true;
}

void Phase12_PunctureView::onTouchesMoved(Vec2 point) {
  // The close-ups rely on this check: TubeView::drag dereferences held_, and WheelView::release
  // the bolt's place in the tray, without testing them.
  if (view_ && view_->isHolding()) view_->drag(point);
}

void Phase12_PunctureView::onTouchesEnded(Vec2 /*point*/) {
  workshop_.hideArrows();
  ShowUI();
  if (view_ && view_->isHolding()) view_->release();
}

void Phase12_PunctureView::tapWheel() {
  workshop_.hint().HideHint();
  // The lock outlasts the 0.5 s wait below. Until that wait ends view_ is still null, and a second
  // tap on the wheel would open the close-up twice.
  TouchMethod(0.7f);
  TapSound();
  car_.after(0.5f, [this] {
    park(car_);
    park(albert_);
    createPunctureZoomView();
  });
}

void Phase12_PunctureView::createPunctureZoomView() {
  // Built only now, because the wheel view's constructor already puts its pictures on the scene
  // and starts the first prompt. view_ points into the optional, so wheel_ must not be reset while
  // view_ is in use.
  wheel_.emplace(workshop_, WheelView::Events{.wheelIsOff = [this] { createPunctureLayer(); },
                                              .boltsAreTight = [this] { thankPlayer(); },
                                              .drillHasLeft = [this] { showRepairedCar(); }});
  view_ = &*wheel_;
}

void Phase12_PunctureView::createPunctureLayer() {
  auto& tube = add<TubeView>(20, workshop_, [this] {
    // The tube view removes itself 3.5 s after it starts pumping, so view_ has to leave it here or
    // it would dangle.
    view_ = &*wheel_;
    car_.setPicture("Phase12_Puncture_CarFull2.png");
    wheel_->offerMendedWheel();
  });
  view_ = &tube;
  tube.start();
}

void Phase12_PunctureView::thankPlayer() {
  PlayVocal_G("Finally!! Thank you so much for the help. Now I will drive to Maria's home.mp3", 0.2f);
  perform(albert_, {"Popup_Lipsing_2", "Popup_Lipsing_2"});
}

void Phase12_PunctureView::showRepairedCar() {
  car_.setPosition({514, 320.11});
  perform(albert_, {"Yehh"}, Loop::Yes);
  RandomAnimation(albert_, kContent);
  albert_.setPosition(kAlbertsFeet);
  wheel_->putAway();
  game.IsCompletePuncture = true;
  demoClass::Show_Banner();
  game.isBannerHide = false;
  after(1, [this] { driveOn(); });
}

void Phase12_PunctureView::driveOn() {
  // The call comes a second late, and the scene may already be on its way out by then.
  if (isLeavingScene()) return;
  // Opened on its own, the repair has no race to go back to.
  if (director().sceneCount() == 1) {
    openScreen("Phase12_CarRaceView", kDirect);
    return;
  }
  audio().playMusic(kRaceMusic);
  director().popScene();
  demoClass::Hide_Banner();
  game.isBannerHide = true;
}

}  // namespace kh
