/*
 * Runs the parking chapter: a demonstration of the route, the drive itself and a closing scene
 * outside the house. Touches only move the car; a check in every frame, started a second after
 * construction, decides whether it has crashed or parked. Both outcomes go through endDriving(),
 * which stops that check, so the drive ends once. The demonstration takes touch away while it
 * plays and gives it back at its end.
 */
#include "chapters/journey/parking/parking_view.h"

#include "chapters/common/porch.h"
#include "frontend/popups/failed_popup.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/custom_actions.h"

namespace kh {
namespace {

constexpr int kOverlayZ = 100;
constexpr int kOutsideZ = 80;
constexpr PopupPlace kFailure{800, 8862};

constexpr std::string_view kWatchTimer = "watchCar";
constexpr std::string_view kLiveHintTimer = "CallLiveHint";

// The target below spans x from 143.49 to 223.49 and y from 544.62 to 624.62. The last checkpoint,
// {208.5, 615.62}, lies inside it, so the snap to that checkpoint parks the car unless it touches
// a bar.
constexpr Vec2 kSpace{213.49, 614.62};
/// The car is parked when its centre is in here.
constexpr Rect kTarget{kSpace - Vec2(70, 70), {80, 80}};

constexpr std::string_view kIdle[] = {"Idle_EB", "Idle", "Idle_EB", "Left", "Up", "Right"};

ActionPtr honk() {
  constexpr float kHornSeconds = 0.86f;
  return sequence(show(), SkSoundAction::create("car horn.mp3", kHornSeconds), delay(kHornSeconds), hide());
}

}  // namespace

// Members are built in the order in which the class declares them: the background and the space
// first, then the controls, the car and the plan. Moving a field changes the order in which the
// sprites are added.
Phase13_ParkingView::Phase13_ParkingView()
    : ChapterScene({.chapter = 12,
                    .screenName = "Kindleheart : Phase13_ParkingView",
                    .squeeze = Squeeze::AlongLongerSide,
                    .fingers = Fingers::Many}),
      dragHint_(add<HintAnimation>(kOverlayZ)),
      spaceHint_(add<HintAnimation>(kOverlayZ)),
      space_(addCarParkAndSpace()),
      hintButton_(createSprite(*this, "P10_HintBtn.png", OffscreenPosition, 5)),
      controls_(*this),
      drive_(*this),
      liveHint_(*this) {
  dragHint_.setAnchors({0.3f, 1});
  addSettingPanel(kOverlayZ);
  spaceHint_.ShowArrowHint(space_.position() + Vec2(0, 20), 90, 0, Bob::Up);
  obstacles_.createDummy(*this);
  demoClass::setMultiTouchOn(true);
  scheduleOnce("Start_Vocal", 1, [this] { Start_Vocal(); });
  introduce();
}

Sprite& Phase13_ParkingView::addCarParkAndSpace() {
  createBackground(*this, "P13_BG.png");
  Sprite& space = createSprite(*this, "P13_ButtonCarParkingspace.png", kSpace, 2);
  createSprite(*this, "ParkingViewTraceLine.png", {506.01, 420.94}, 2);
  return space;
}

void Phase13_ParkingView::Start_Vocal() {
  scheduleEveryFrame(kWatchTimer, [this] { watchCar(); });
}

void Phase13_ParkingView::ViewStart() {
  for (const std::string_view picture : kLargePorchPictures) preload(picture);
  scheduleOnce(kLiveHintTimer, 1, [this] { CallLiveHint(); });
}

void Phase13_ParkingView::CallLiveHint() {
  DisableTouch();
  // A finger that is on the car now will lift unheard.
  drive_.release();
  // The scene itself runs this, so stopAllActions() in endDriving() also cancels the closing
  // EnableTouch().
  run(sequence(liveHint_.demonstration(), [this] {
    pointToNextCheckpoint();
    EnableTouch();
  }));
}

void Phase13_ParkingView::pointToNextCheckpoint() {
  if (const auto checkpoint = drive_.nextCheckpoint())
    dragHint_.OneWayHintAnimation(0, drive_.car().position(), *checkpoint);
}

bool Phase13_ParkingView::onTouchesBegan(Vec2 point) {
  if (hintButton_.contains(point)) {
    TapSound();
    TapEffect(hintButton_);
    CallLiveHint();
  }
  drive_.grab(point);
  return true;
}

void Phase13_ParkingView::onTouchesMoved(Vec2 point) {
  // The hint goes once the held car is under the finger, even if the finger has not yet moved it
  // forward.
  if (drive_.follow(point)) dragHint_.HideHint();
}

void Phase13_ParkingView::onTouchesEnded(Vec2 /*point*/) {
  // A finger that lifts without having held the car leaves the hint as it is.
  if (drive_.release()) pointToNextCheckpoint();
}

void Phase13_ParkingView::onTouchesCancelled(Vec2 point) {
  drive_.hideBackLight();
  controls_.release(point);
}

void Phase13_ParkingView::watchCar() {
  // Contact is tested before the target, so a car that touches a bar inside the target is not
  // parked in that frame. A graze lets the drive go on.
  const parking::Contact contact = obstacles_.contactOf(drive_.car());
  if (contact != parking::Contact::None) {
    audio().playEffect("car hit with any object.mp3");
    if (contact == parking::Contact::Crash) fail();
  } else if (kTarget.contains(drive_.car().position())) {
    succeed();
  }
}

// fail() and succeed() call this before they start anything of their own, so that stopAllActions()
// clears only what was running during the drive.
void Phase13_ParkingView::endDriving() {
  DisableTouch();
  unschedule(kWatchTimer);
  // A quick player gets here before the live hint, which would play over the popup and switch touch on.
  unschedule(kLiveHintTimer);
  stopAllActions();
}

void Phase13_ParkingView::fail() {
  endDriving();
  add<FailedPopup>(kFailure.z).setTag(kFailure.tag);
}

void Phase13_ParkingView::succeed() {
  endDriving();
  spaceHint_.HideArrowHint();
  throwConfetti();
  after(2, [this] { createOutSideView(); });
}

void Phase13_ParkingView::createOutSideView() {
  auto& outside = add<Layer>(kOutsideZ);
  addPorch(outside);
  Skeleton& maria = looping(addMaria(outside, {839.46, 256.21}, kBehindTheWindowsZ), "Idle_EB", 0.6f);
  RandomAnimation(maria, kIdle);

  const auto answer = [&maria](std::string_view pose) {
    return sequence([&maria, pose] { perform(maria, {pose}); }, delay(0.2f));
  };
  Sprite& horn = createSprite(outside, "P13_HornBlow.png", {100.68, 516.78});
  horn.setVisible(false);
  // The horn runs the whole closing sequence, complete() included, so it has to stay on the layer
  // to the end. It starts hidden, and honk() shows it for each blast.
  horn.run(
      sequence(delay(0.5f), honk(), answer("Yeah"), honk(), answer("Pose_2"), honk(), delay(7.26f), [this] {
        throwConfetti();
        complete();
      }));
}

}  // namespace kh
