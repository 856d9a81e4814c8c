/*
 * Runs the race from the start overlay to the end line. Start leads to a countdown, and
 * startRace() then sets `racing_`, which lets update() steer, scroll the road, move the traffic
 * and look for crashes and spikes in each frame. A puncture clears `racing_` for a moment and then
 * pushes the repair scene. The result comes back through the shared `game` flag, which update()
 * reads to remove the spikes.
 */
#include "chapters/journey/race/car_race_view.h"

#include "chapters/common/scenery.h"
#include "chapters/journey/tyre_repair/puncture_view.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"
#include "runtime/custom_actions.h"

namespace kh {
namespace {

constexpr float kLanes[] = {250, 452, 654};
constexpr float kTopSpeed = 20;
constexpr float kSpeedAfterCrash = 12;
constexpr float kSettingPanelAside = 500;

/// The road moves by the speed itself; all else by the band that the speed lies in.
struct SpeedBand {
  float upTo;
  float endLine;
  float traffic;
};

constexpr SpeedBand kBands[] = {{5, 5, 5}, {10, 7, 7}, {15, 10, 10}, {kTopSpeed, 15, 13}};

// Finds the first band whose `upTo` is not below the speed: 5 gives the first, 6 the second and 12
// the third. Capping the speed at kTopSpeed keeps the search from running off the end of the
// table.
const SpeedBand& bandOf(float speed) {
  return *std::ranges::lower_bound(kBands, std::min(speed, kTopSpeed), {}, &SpeedBand::upTo);
}

constexpr Prop kStartPanel[] = {
    {"Race_text-Hint.png", {501.02, 600.64}, 1}, {"Race_Device-Hint.png", {504.01, 201.3}, 1},
    {"Race_flag1.png", {313.33, 359.04}, 1},     {"Race_Flag.png", {706.68, 359.04}, 1},
    {"Race_Arrow1.png", {166.57, 235.25}, 1},    {"Race_Arrow.png", {856.43, 235.25}, 1},
};

/// Returns the Start button.
Sprite& fillStartOverlay(Layer& overlay) {
  createVeil(overlay, 1);
  addProps(overlay, kStartPanel);
  return createSprite(overlay, "Race_Start.png", {511, 351.05}, 1);
}

}  // namespace

Phase12_CarRaceView::Phase12_CarRaceView()
    : ChapterScene({.chapter = 11,
                    .screenName = "Kindleheart : Phase12_CarRaceView",
                    .squeeze = Squeeze::AlongLongerSide,
                    .fingers = Fingers::Many}),
      hint_(add<HintAnimation>(1100)),
      road_(*this),
      car_(playerCar()),
      startOverlay_(add<Layer>(1000)),
      startButton_(fillStartOverlay(startOverlay_)) {
  game.isBannerHide = true;
  // The flag lives outside this scene. Left set by an earlier race, it would make update() remove
  // the spikes in its first racing frame.
  game.IsCompletePuncture = false;
  addSettingPanel(100).setVisible(false).setX(-kSettingPanelAside);
  randomCar();
  demoClass::setMultiTouchOn(true);
  introduce();
  demoClass::Hide_Banner();
  scheduleEveryFrame("CheckAdMethod", CheckAdMethod);
}

PlayerCar& Phase12_CarRaceView::playerCar() { return add<PlayerCar>(2); }

void Phase12_CarRaceView::randomCar() {
  for (const float laneX : kLanes) DownGoingCar(laneX);
}

void Phase12_CarRaceView::DownGoingCar(float laneX) { traffic_.push_back(&add<TrafficCar>(3, laneX)); }

// Sets the running scene's vertical scale back to 1. A timer calls it in every frame until
// startRace(), and update() does so while the race is on.
void Phase12_CarRaceView::CheckAdMethod() {
  if (Scene* scene = director().runningScene()) scene->setScaleY(1);
}

void Phase12_CarRaceView::ViewStart() {
  hint_.ShowTapHintHand(startButton_.position());
  audio().playMusic(kRaceMusic);
  audio().playEffect("Touch on the right or left side of the screen to change the side of the car.mp3");
  PlayVocal_G("Tap to start button.mp3", 4.54f);
}

// Until the overlay is parked a touch can only press Start. After that it marks a finger as held,
// and steer() reads its place in each frame.
bool Phase12_CarRaceView::onTouchesBegan(Vec2 /*point*/) {
  if (isParked(startOverlay_)) {
    touchHeld_ = true;
    return true;
  }
  if (startButton_.contains(touch())) pressStart();
  return false;
}

void Phase12_CarRaceView::onTouchesEnded(Vec2 /*point*/) { touchHeld_ = false; }

void Phase12_CarRaceView::pressStart() {
  audio().stopAllEffects();
  stopAllActions();
  hint_.HideHint();
  TouchMethod(1.5f);
  TapSound();
  TapEffect(startButton_);
  audio().playEffect("321go.mp3");
  scheduleOnce("Start_Vocal", 0.5f, [this] { Start_Vocal(); });
}

void Phase12_CarRaceView::Start_Vocal() {
  settingPanel().setX(0).setVisible(true);
  DisableTouch();
  DisableKeyBack();
  createSprite(*this, "Racesount1.png", winCentre(), 10)
      .run(sequence(delay(1), SkImageChange::create("Racesount2.png"), delay(1),
                    SkImageChange::create("Racesount3.png"), delay(1),
                    SkImageChange::create("Racesount4.png"), delay(1), removeSelf()));
  // The countdown above holds four pictures for a second each, so the race starts just after the
  // last one is gone. Touch and the back key stay off until then.
  after(4.2f, [this] { startRace(); });
  // Parking the overlay is also what switches onTouchesBegan() from the Start button to steering.
  park(startOverlay_).setScale(0);
}

void Phase12_CarRaceView::startRace() {
  EnableTouch();
  EnabledKeyBack();
  racing_ = true;
  unschedule("CheckAdMethod");
  scheduleEvery("increaseSpeed", 0.5f, [this] { increaseSpeed(); });
}

// One step each half second: 10 s from standing to the top speed of 20, or 4 s from the 12 that a
// crash leaves.
void Phase12_CarRaceView::increaseSpeed() {
  if (speed_ < kTopSpeed) ++speed_;
}

void Phase12_CarRaceView::decreaseSpeed() {
  speed_ -= 5;
  if (speed_ > 0) scheduleEvery("decreaseSpeed", 1, [this] { decreaseSpeed(); });
  // The timer goes on until a call takes the speed below zero, as from 2 to -3; that call sets it
  // to 0 and straightens the car.
  if (speed_ >= 0) return;
  speed_ = 0;
  car_.straighten(0.2f);
  unschedule("decreaseSpeed");
}

void Phase12_CarRaceView::update(float /*seconds*/) {
  if (!racing_) return;
  CheckAdMethod();
  steer();
  if (road_.endLineY() < car_.position().y) finish();
  // Done before the spike test below, so that the spike just repaired does not puncture the tyre
  // again. `spikesRemoved_` keeps it to one time, since the flag in `game` stays set.
  if (game.IsCompletePuncture && !spikesRemoved_) removeSpike();

  // In the frame that finishes the race this still runs, with speed 0 and so the first band.
  const SpeedBand& band = bandOf(speed_);
  road_.scroll(speed_, band.endLine);
  moveTraffic(band.traffic);
  // Past the end line a spike no longer counts.
  if (racing_ && road_.hasSpikeIn(car_.boundingBox())) puncture();
}

void Phase12_CarRaceView::steer() {
  // A finger that lifts during the repair or a pause goes unheard.
  touchHeld_ = touchHeld_ && input().isDown(touch().finger);
  if (touchHeld_) car_.steer(touchPoint().x);
}

void Phase12_CarRaceView::moveTraffic(float distance) {
  for (TrafficCar* other : traffic_) {
    other->fallBack(distance);
    if (!car_.crashBox().intersects(other->boundingBox())) continue;
    audio().playEffect("car_accident.mp3");
    // Cars exactly in line report false and leave the speed alone. Otherwise a crash at 20 sets it
    // to 12, and from the next frame traffic falls back by 10 instead of 13.
    if (car_.bounceOff(*other)) speed_ = kSpeedAfterCrash;
  }
}

void Phase12_CarRaceView::puncture() {
  car_.lurch();
  audio().playEffect("tire puncture.mp3");
  demoClass::setMultiTouchOn(false);
  // Holds update() still for the 1.5 s in which the jolt and the sound play.
  racing_ = false;
  for (const std::string_view picture : Phase12_PunctureView::kOpeningPictures) preload(picture);
  scheduleOnce("callPunctureView", 1.5f, [this] { callPunctureView(); });
}

void Phase12_CarRaceView::callPunctureView() {
  demoClass::setMultiTouchOn(true);
  // If the player is already leaving, no repair scene is pushed and the race stays halted.
  if (isLeavingScene()) return;
  audio().stopMusic();
  // Set before the push, so that update() carries on when this scene runs again.
  racing_ = true;
  director().pushScene(Phase12_PunctureView::createScene());
}

void Phase12_CarRaceView::removeSpike() {
  spikesRemoved_ = true;
  for (TrafficCar* other : traffic_) other->sendAhead();
  road_.hideSpikes();
}

void Phase12_CarRaceView::finish() {
  TouchMethod(1);
  throwConfetti(100);
  audio().playEffect("Boy Excellent Work.mp3");
  speed_ = 0;
  car_.brake();
  // Without this the timer would raise the speed again from the 0 set above.
  unschedule("increaseSpeed");
  unschedule("decreaseSpeed");
  // Keeps the next update() from finding the end line passed and finishing a second time.
  racing_ = false;
  after(1, [this] { complete(); });
}

}  // namespace kh
