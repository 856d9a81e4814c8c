/*
 * Runs the title screen from a few timers and one touch handler. The title and the couple each
 * carry a tag that says whether they are performing: taps are ignored while it is kPerforming, and
 * the last step of a performance sets it back to kResting. The couple's idling relies on isBusy
 * instead, so that its one-second timer acts only when the last round is over. The sound switches
 * keep their state in `game`, and their pictures are redrawn from it.
 */
#include "frontend/main_screen.h"

#include <array>

#include "engine/base/random.h"
#include "frontend/cast.h"
#include "frontend/dance_floor_lights.h"
#include "frontend/flourishes.h"
#include "frontend/level_screen.h"
#include "frontend/more_app_button.h"
#include "frontend/web_pages.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"
#include "runtime/skeletons.h"

namespace kh {
namespace {

// The tags of the title and the couple: while performing, neither takes a tap.
constexpr int kResting = 1;
constexpr int kPerforming = 10;

constexpr int kBackgroundZ = -1;
constexpr std::string_view kSwitchSound = "tap button.mp3";

struct Twinkler {
  std::string_view picture;
  Vec2 position;
};
constexpr std::array<Twinkler, 3> kTwinklers{
    {{"MS_Stars.png", {272, 715}}, {"MS_Glitter.png", {408, 670}}, {"MS_Stars.png", {272, 615}}}};

void addStageLights(Node& screen) {
  createSprite(screen, "Ph18_LayerEffect.png", winCentre(), 2);
  createSprite(screen, "MS_Rays.png", {293, 860}, 2).setAnchor({0.5f, 1}).run(sway(1, -5));
  addDanceFloorLights(screen, {0, 40});
  for (const auto& [picture, position] : kTwinklers) {
    // Both times are drawn once for each twinkler and then repeated, so each keeps a rhythm of its
    // own.
    const float shown = randomBetween(1, 2);
    const float gone = randomBetween(1, 2);
    createSprite(screen, picture, position, 1)
        .run(forever(sequence(delay(shown), fadeOut(0.2f), delay(gone), fadeIn(0.5f))));
  }
}

Sprite& addTitle(Node& screen) {
  Sprite& title = createSprite(screen, "MS_Title_Android.png", {710, 1475});
  // Starts high above its place and drops to y 575.
  title.setTag(kPerforming);
  // It rests after 1 + 2.9 = 3.9 s, just before titleEffect is first due at 4 s.
  title.run(sequence(backInOut(moveTo(1, {710, 575})), delay(2.9f), SkTagChange::create(kResting)));
  return title;
}

Sprite& addButton(Node& screen, std::string_view picture, Vec2 position, float delaySeconds) {
  Sprite& button = createSprite(screen, picture, position);
  // Starts at scale 0, so nothing shows until the delay has passed; the callers' different delays
  // make the buttons pop up one after another.
  button.setScale(0).run(sequence(delay(delaySeconds), backInOut(scaleTo(0.5f, 1))));
  return button;
}

Label& addPrivacyLink(Node& screen) {
  auto& link = screen.add<Label>(
      20, "Privacy Policy",
      TextStyle{.font = Font::system("Arial Rounded MT Bold"), .size = 35, .color = kBlack, .bold = true});
  link.setPosition({141.6f, winSize().height - 40});
  return link;
}

void leaveForStoryOrMap() {
  // The flag is cleared below once the story has been opened, so later presses in the same run
  // take this way to the map.
  if (!game.IsStartingStroy) return proceedToLevelMap();
  openScreen("StartingStory", roundFade(0.6f));
  game.IsStartingStroy = false;
}

}  // namespace

MainScreen::MainScreen()
    : Screen({.screenName = "Kindleheart : MainScreen"}),
      particles_(add<ParticleSetup>(1000)),
      title_(addTitle(*this)),
      play_(addButton(*this, "MS_Play.png", {790, 275}, 0)),
      soundSwitch_(addButton(*this, "Setting_SoundOn.png", {935 + game.I5_Width, 280}, 0.2f)),
      microphoneSwitch_(addButton(*this, "Setting_MicOn.png", {935 + game.I5_Width, 390}, 0.5f)),
      couple_(looping(addFigure(*this, "pose 15", {310, 75}, 10), "B_R_Idle", 0.5f)),
      privacyLink_(addPrivacyLink(*this)) {
  audio().stopMusic();
  audio().playMusic("main screen music.mp3");
  renewGirlModels();

  // Made after the title and the buttons, but its z of -1 still keeps it behind them.
  createSprite(*this, "MS_Bg.png", winCentre(), kBackgroundZ);
  addStageLights(*this);
  showSwitches();
  squeeze();
  MoreAppBTNCommon::addTo(*this, {900, 100});

  // Outlasts the entrance of the buttons, of which the last, the microphone, is at full size after
  // 0.5 + 0.5 = 1 s.
  Touch_Method(1.5f);
  scheduleOnce("voice", 0.5f, [this] { Start_Vocal(); });
  scheduleOnce("promotions", 0.8f, [this] { Entry_Sound(); });
  scheduleEvery("couple", 1, [this] { char_Random_Anim(); });
  scheduleEvery("title", 4, [this] { titleEffect(); });
}

void MainScreen::Start_Vocal() { audio().playEffect("kindleheart.mp3"); }

void MainScreen::Entry_Sound() {
  demoClass::LumoPromotion_ShowMoreButton();
  demoClass::LumoPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::titleEffect() {
  if (title_.tag() == kPerforming) return;
  // Seven steps of 0.2 s make 1.4 s, well within the 4 s between calls. They end at scale 1 and
  // rotation 0, so rounds don't add up.
  title_.run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), rotateTo(0.2f, -5), rotateTo(0.2f, 5),
                      rotateTo(0.2f, 0), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
}

void MainScreen::char_Random_Anim() {
  // Also holds off during strikePose, whose delay counts as an action.
  if (couple_.isBusy()) return;
  // Nothing sets the flag back, so after the first tap the couple keeps to the "G_R_Idle" pair.
  const std::string idle = coupleWasTapped_ ? "G_R_Idle" : "B_R_Idle";
  const std::string blinking = idle + "_EB";
  // Empties the tracks, so the queued pair starts now and not behind what was there.
  couple_.clearTracks();
  queueActs(couple_, {idle, blinking});
  keepBusyFor(couple_, {idle, blinking});
}

// The first match wins, so a button takes the tap where the title or the couple lies under the
// same point.
bool MainScreen::onTouchesBegan(Vec2 point) {
  if (privacyLink_.contains(point)) {
    openPrivacyPolicy();
  } else if (soundSwitch_.contains(point)) {
    toggleMusic();
  } else if (microphoneSwitch_.contains(point)) {
    toggleEffects();
  } else if (play_.contains(point)) {
    pressPlay();
  } else if (title_.tag() != kPerforming && title_.contains(point)) {
    tickleTitle();
  } else if (couple_.tag() != kPerforming && couple_.contains(point)) {
    strikePose();
  }
  return true;
}

void MainScreen::onKeyReleased() { demoClass::getInstance(); }

void MainScreen::showSwitches() {
  soundSwitch_.setPicture(game.music ? "Setting_SoundOn.png" : "Setting_SoundOff.png");
  microphoneSwitch_.setPicture(game.effects ? "Setting_MicOn.png" : "Setting_MicOff.png");
}

void MainScreen::toggleMusic() {
  audio().playEffect(kSwitchSound);
  TapEffect(soundSwitch_);
  game.music = game.music ? 0 : 1;
  // Only the volume changes, to 0 or 1; the music itself isn't stopped or restarted here.
  audio().setMusicVolume(static_cast<float>(game.music));
  showSwitches();
}

void MainScreen::toggleEffects() {
  audio().playEffect(kSwitchSound);
  TapEffect(microphoneSwitch_);
  game.effects = game.effects ? 0 : 1;
  audio().setEffectVolume(static_cast<float>(game.effects));
  showSwitches();
}

void MainScreen::pressPlay() {
  audio().stopAllEffects();
  // Prevents a second press during the half second before the scene changes.
  DisableTouch();
  TapEffect(play_);
  particles_.ResetParticle(Burst::ToolComplete, play_.position());
  after(0.5f, leaveForStoryOrMap);
}

void MainScreen::tickleTitle() {
  TapSound();
  // Can cut titleEffect off in the middle of a turn, so scale and rotation are reset before the
  // new motion. No pending tag change is lost, as taps get here only when the title isn't
  // performing.
  title_.stopAllActions();
  title_.setScale(1).setRotation(0).setTag(kPerforming);
  Start_Vocal();
  // The motion takes 1.3 s and the delay 2.5 s more, so the title takes no taps for 3.8 s.
  title_.run(sequence(scaleTo(0.3f, 0.8f), rotateTo(0.2f, -10), rotateTo(0.2f, 10), rotateTo(0.2f, 0),
                      scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), delay(2.5f), SkTagChange::create(kResting)));
}

void MainScreen::strikePose() {
  constexpr std::string_view kPose = "Pose15";
  coupleWasTapped_ = true;
  couple_.setTag(kPerforming);
  // Has to come before the new animation and the new action, since it ends both kinds.
  interrupt(couple_);
  couple_.setAnimation(kActingTrack, kPose);
  // The tag goes back only when the pose has played through; until then further taps on the couple
  // do nothing.
  couple_.run(sequence(delay(GetAnimationDuration(couple_, kPose)), SkTagChange::create(kResting)));
}

}  // namespace kh
