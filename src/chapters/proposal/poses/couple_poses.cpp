/*
 * Lets the player switch among nine couple figures that are made up front and shown one at a time.
 * A touch is offered to the pause hot spot, then to Done, then to the panel, which answers a pick
 * with `showPose`. The order of `kPoses` ties it together, since one index serves the panel, the
 * table and `poses_`.
 */
#include "chapters/proposal/poses/couple_poses.h"

#include <array>

#include "chapters/common/decorated_bedroom.h"
#include "engine/base/random.h"
#include "frontend/dance_floor_lights.h"
#include "frontend/flourishes.h"
#include "runtime/counters.h"

namespace kh {
namespace {

// A negative x in `scale` mirrors the figure: {-0.5, 0.5} is half size and turned the other way.
struct CouplePose {
  std::string_view figure;
  Vec2 feet;
  Vec2 scale;
  std::string_view animation;
};

constexpr std::array<CouplePose, 9> kPoses{{
    {"pose 15", {481, 54}, {0.5f, 0.5f}, "Pose15"},
    {"pose 17", {481, 54}, {1, 1}, "Pose_17"},
    {"pose 18", {481, 54}, {1, 1}, "Pose18"},
    {"pose 16", {481, 54}, {-0.5f, 0.5f}, "Pose"},
    {"pose 13", {313, 63}, {-1, 1}, "Pose13"},
    {"pose 14", {367, 81}, {-1, 1}, "Pose14"},
    {"pose 12", {316, 96}, {-1, 1}, "Pose12"},
    {"pose 11", {421, 88}, {-1, 1}, "Pose11"},
    {"pose 19", {421, 88}, {-0.5f, 0.5f}, "Pose"},
}};

constexpr std::array kPraise{"Such a lovely couple!.mp3", "They are so romantic.mp3",
                             "Made for each other.mp3", "Love is in the air.mp3"};

}  // namespace

// `done_` must stay declared before `panel_`, which is given it here.
Phase18_ProposeView2::Phase18_ProposeView2()
    : ChapterScene(
          {.chapter = 17, .screenName = "Kindleheart : Phase18_ProposeView2", .tapSound = kSoftTapSound}),
      particles_(add<ParticleSetup>(100)),
      hint_(add<HintAnimation>(100)),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      done_(createSprite(*this, "Setting_Done.png", {810 + game.I5_Width, winSize().height - 60}, 50)),
      panel_(*this, done_,
             {.pictures = "Ph18_Part3_Thumb_%d.png",
              .count = kPoses.size(),
              .counterKey = kPosesDoneKey,
              .picksBeforePulse = 7,
              .onChoice = [this](int index) { showPose(index); }}) {
  audio().stopMusic();
  audio().playMusic("18_2.propose music.mp3");
  hint_.ShowTapHintHand({915 + game.I5_Width, 420}, 0, 0.5f);
  addSettingPanel(100);
  startPlaySoon();
  Create_PlayArea();
}

void Phase18_ProposeView2::Create_PlayArea() {
  DecoratedBedroom(*this).decorateAsChosen();
  createSprite(*this, "Ph18_rays.png", {293, 860}, 2).setAnchor({0.5f, 1}).run(sway(1.5f, 4));
  addDanceFloorLights(*this);
  createVeil(*this, 1).setOpacity(100);
  for (const CouplePose& pose : kPoses) {
    poses_.push_back(&addFigure(*this, pose.figure, pose.feet, 3));
    poses_.back()->setScale(pose.scale);
  }
  // Must follow the loop, since it hides the other eight figures and starts the first one's
  // animation.
  showPose(0);
}

void Phase18_ProposeView2::ViewStart() {
  game.TagVocal = audio().playEffect("Tap on the different pose to make it romantic.mp3");
}

bool Phase18_ProposeView2::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  if (done_.contains(point)) {
    finish();
    return false;
  }
  // Any other result, such as a touch that hits nothing, leaves the hint as it is and brings no
  // praise.
  if (panel_.press(touch()) == ThumbPanel::Tapped::Thumbnail) {
    hint_.HideHint();
    scheduleOnce("AppreciationVocal", 0.5f, AppreciationVocal);
  }
  return true;
}

void Phase18_ProposeView2::showPose(int index) {
  // Each figure is set in turn, so exactly one is left visible whatever was shown before. `index`
  // must be from 0 to 8.
  for (Skeleton* pose : poses_) pose->setVisible(pose == poses_[index]);
  poses_[index]->setAnimation(kActingTrack, kPoses[index].animation, Loop::Yes);
}

void Phase18_ProposeView2::AppreciationVocal() {
  // One value in three brings a voice, so about a third of the picks are praised.
  if (randomBelow(3) == 1) playVoice(randomOf(kPraise));
}

void Phase18_ProposeView2::finish() {
  particles_.ResetParticle(Burst::ChapterComplete);
  acceptDone(done_);
  // The burst and Done's response get 3 s on screen before the scene completes.
  after(3, [this] { complete(); });
}

}  // namespace kh
