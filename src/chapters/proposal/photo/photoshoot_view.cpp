/*
 * Runs a small photo studio in which a touch changes the pose, fires the shutter or works the
 * finished photo's buttons. The shutter starts a timed chain: the flash, then `take_Photo`, which
 * draws the scene and starts the write, then `show_Photo`, which frames the result, draws it again
 * with the frame and saves that. `isPhotoShown_` sends touches to the frame's buttons from the
 * capture until Close is tapped. Putting the photo away brings up Done.
 */
#include "chapters/proposal/photo/photoshoot_view.h"

#include <array>
#include <utility>

#include "frontend/flourishes.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/particle_setup.h"

namespace kh {
namespace {

constexpr std::array<Vec2, 9> kBalloons{{{808, 354},
                                         {111, 460},
                                         {238, 324},
                                         {99, 284},
                                         {143, 117},
                                         {792, 547},
                                         {219, 538},
                                         {931, 464},
                                         {881, 142}}};
constexpr std::array kPraise{"beautiful.mp3", "excellent.mp3", "fabulous.mp3",
                             "fantastic.mp3", "nice!!.mp3",    "outstanding!!.mp3",
                             "perfect!!.mp3", "superb.mp3",    "Wow.mp3"};

constexpr Vec2 kCamera{583, 180};
constexpr Rect kCameraArea{402, 194, 215, 150};
constexpr Rect kCoupleArea{390, 375, 300, 325};
constexpr Vec2 kShareOutOfReach{755000000.0f, 49};

void addStudio(Node& screen) {
  createSprite(screen, "Photoshoot_Bg.png", winCentre());
  for (int index = 0; const Vec2 place : kBalloons) {
    // The wait is part of every round: the first balloon pulses without a rest, the ninth rests
    // 1.6 s each time, so they don't keep step.
    createSprite(screen, getFormatedString("PhotoShoot_Ballon_%d.png", index + 1), place)
        .run(forever(sequence(delay(0.2f * static_cast<float>(index)), pulse(0.2f, 0.9f))));
    ++index;
  }
  createSprite(screen, "Photoshoot_Strip.png", winCentre());
}

}  // namespace

PhotoshootView::PhotoshootView()
    : CelebrationScene(
          {.chapter = 19, .screenName = "Kindleheart : PhotoshootView", .tapSound = kSoftTapSound}),
      cameraHint_(add<HintAnimation>(1001)),
      poseHint_(add<HintAnimation>(100)),
      done_(createSprite(*this, "Setting_Done.png", {winSize().width - 70 + game.I5_Width, 700}, 50)) {
  done_.setScale(0);
  // A burst layer of its own, which the studio never fires: its last burst stands alone.
  add<ParticleSetup>(100);
  addSettingPanel(100);
  addStudio(*this);
  Create_PlayArea();
  introduce({100000, 222});
}

void PhotoshootView::Create_PlayArea() {
  couple_ = &add<PosingCouple>(0);
  flash_ = &createSprite(*this, "PhotoshootCameraFlash.png", {483, 355});
  flash_->setOpacity(0);
  // One parent for the camera's three sprites lets `take_Photo` hide them in a single call.
  camera_ = &add<Node>(0);
  createSprite(*camera_, "Photoshoot_Camera.png", kCamera);
  cameraScreen_ = &createSprite(*camera_, "PhotoshootCameraImg1.png", {478, 251});
  createSprite(*camera_, "PhotoshootFrontFrameCam.png", {476, 251});
  cameraHint_.ShowTapHintHand({475, 268}, 0, 1);
}

void PhotoshootView::ViewStart() {
  poseHint_.BlinkHint({530, 480});
  audio().stopMusic();
  audio().playMusic("14.ring the bell view music.mp3");
  audio().playEffect("Capture some romantic poses.mp3");
  preload("Photoshoot_Frame.png");
}

bool PhotoshootView::onTouchesBegan(Vec2 point) {
  if (isPhotoShown_) {
    pressFrameButtons();
  } else if (done_.contains(point)) {
    finishWith(done_);
    return false;
  } else if (kCameraArea.contains(point)) {
    releaseShutter();
  } else if (kCoupleArea.contains(point)) {
    changePose();
  }
  return true;
}

void PhotoshootView::Appriciation() { praiseUnlessBusy(kPraise, 3); }

void PhotoshootView::changePose() {
  poseHint_.HideHint();
  // The hand is shown at {553, 325}, by the camera, only if the flag was still unset; the exchange
  // sets it for later changes. `releaseShutter` sets it too, so a player who has already used the
  // camera gets no hint.
  if (!std::exchange(game.isPhotoShootHint, true)) poseHint_.ShowTapHintHand(kCamera + Vec2{-30, 145}, 0, 1);
  TapSound();
  Touch_Method(0.5f);
  Appriciation();
  couple_->takeNextPose();
  cameraScreen_->setPicture(getFormatedString("PhotoshootCameraImg%d.png", couple_->poseNumber()));
}

void PhotoshootView::releaseShutter() {
  cameraHint_.HideHint();
  game.isPhotoShootHint = true;
  Appriciation();
  audio().playEffect("camera click.mp3");
  poseHint_.HideHint();
  Touch_Method(1);
  settingPanel().HideSetting();
  // Two flashes of 0.1 s and a wait of 0.2 s put the picture 0.4 s after the tap, when the flash
  // is transparent again and stays out of the photo.
  flash_->run(sequence(repeat(2, sequence(fadeIn(0.1f), fadeOut(0))), delay(0.2f), [this] { take_Photo(); }));
}

void PhotoshootView::take_Photo() {
  isPhotoShown_ = true;
  // The capture is squeezed with the layer and never stretched again: widen the couple to keep their figures.
  if (game.isIphone5) couple_->setScaleX(1.2f);
  // The capture draws this whole layer, so the camera must be hidden for it. `save` has read the
  // pixels by the time it returns, and the scene can be put back at once.
  camera_->setVisible(false);
  file_.capture(*this);
  file_.save();
  camera_->setVisible(true);
  couple_->setScaleX(1);
  scheduleOnce("show_Photo", 0.1f, [this] { show_Photo(); });
}

void PhotoshootView::show_Photo() {
  photoFrame_ = &createSprite(*this, "Photoshoot_Frame.png", {512, 435}, 1000);
  photoFrame_->setTag(1);
  const Vec2 centre = photoFrame_->size().centre();
  // `load` waits for whatever is left of the write. If that failed, the frame comes up without a
  // picture and nothing is printed or saved, but the buttons are still made, so the player can
  // close it.
  if (auto capture = file_.load()) {
    createSprite(*photoFrame_, std::move(capture), centre - Vec2{0, 25}, -1).setScale(0.7f);
    // Makes the framed print the latest film, so the later `save` replaces the bare capture in the
    // file.
    file_.print(*photoFrame_);
    // Reading it back would make this frame, which has the most to draw, too long.
    scheduleOnce("save", 0, [this] { file_.save(); });
  }
  // These come after the exposure, since they are no part of the picture.
  createSprite(*photoFrame_, "Complete_PopupBg.png", centre, -2).setScale({3, 5});
  close_ = &createSprite(*photoFrame_, "Photoshoot_Close.png", {802, 570}, 2);
  share_ = &createSprite(*photoFrame_, "Photoshoot_Share.png", kShareOutOfReach, 2);
}

void PhotoshootView::pressFrameButtons() {
  // `isPhotoShown_` is set 0.1 s before `show_Photo` makes the buttons, so a touch in between
  // finds null pointers here.
  const auto press = [this](Node* button) {
    if (!button || !button->contains(touch())) return false;
    TapSound();
    Touch_Method(1.5f);
    TapEffect(*button);
    return true;
  };
  if (press(close_)) {
    isPhotoShown_ = false;
    after(1, [this] { putPhotoAway(); });
  } else if (press(share_)) {
    after(1, demoClass::Open_Share_Sheet);
  }
}

// The picture and both buttons are children of the frame and go with it. The three pointers are
// cleared together, since `pressFrameButtons` takes null to mean that there is no button.
void PhotoshootView::putPhotoAway() {
  photoFrame_->removeFromParent();
  photoFrame_ = close_ = share_ = nullptr;
  settingPanel().ShowSetting();
  done_.setScale(1);
}

}  // namespace kh
