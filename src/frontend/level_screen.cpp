/*
 * Builds the town map from a table of places and the stored unlocks, then turns a tap on an open
 * place into the first chapter of its level. The constructor sets the order: level 1 is unlocked,
 * the places read the unlocks, and the glow is chosen from what they read. The ways out by sign,
 * home button and key all go through beginLeaving, which shuts off input before the scene changes.
 */
#include "frontend/level_screen.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/settings.h"
#include "frontend/chapter_table.h"
#include "frontend/flourishes.h"
#include "frontend/main_screen.h"
#include "frontend/more_app_button.h"
#include "frontend/rate_us_popup.h"
#include "frontend/town_life.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"
#include "runtime/counters.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"
#include "runtime/particle_setup.h"

namespace kh {
namespace {

constexpr int kClosedOpacity = 150;
constexpr int kLevelsBetweenRatingOffers = 3;

/// A level's sign stands on `foot`; the ground about it takes taps too.
struct PlaceLayout {
  Vec2 foot;
  int signZ;
  Vec2 groundCentre;
  Vec2 groundScale;
  float groundRotation = 0;
};

constexpr std::array<PlaceLayout, LevelScreen::kLevelCount> kPlaces{{
    {{652, 658}, 1, {647, 658}, {1.5f, 1.2f}},
    {{804, 615}, 0, {794, 602}, {1.5f, 1.2f}},
    {{951, 556}, 0, {938, 569}, {1.5f, 1.2f}},
    {{117, 644}, 1, {104, 666}, {1.6f, 1.2f}},
    {{170, 334}, 2, {206, 324}, {1.6f, 1.2f}},
    {{705, 242}, 2, {722, 216}, {2.2f, 1.9f}},
    {{728, 444}, 2, {702, 450}, {1.6f, 1.2f}},
    {{531, 557}, 2, {544, 541}, {1.6f, 1.2f}},
    {{857, 422}, 3, {855, 408}, {1.2f, 2.0f}, 30},
    {{983, 339}, 2, {968, 306}, {1.6f, 1.2f}},
}};

std::string unlockKey(int level) { return getFormatedString("LevelOpen%d", level); }
bool isLevelOpen(int level) { return settings().getBool(unlockKey(level)); }

/// The app hears of the banner before it hears of the screen.
std::string_view nameAfterShowingBanner() {
  // Runs while the arguments for the Screen base are being built, ahead of the members and the
  // constructor's body.
  game.isBannerHide = false;
  demoClass::Show_Banner();
  return "Mossgrove : LevelScreen";
}

void returnToTitle() { openScene(MainScreen::createScene(), roundFade()); }

}  // namespace

LevelScreen::LevelScreen()
    : Screen({.screenName = nameAfterShowingBanner(), .tapSound = kSoftTapSound}),
      particles_(add<ParticleSetup>(100)),
      home_(createSprite(*this, "Setting_Home.png",
                         game.isIphone5 ? Vec2(60 - game.I5_Width, winSize().height - 65)
                                        : Vec2(310 - game.I5_Width, winSize().height - 60),
                         100)) {
  resetPoseCounters();
  audio().playMusic("level screen music.mp3");
  after(0.1f, demoClass::LumoPromotion_ShowMoreButton);

  createSprite(*this, "LS_BG.png", winCentre());
  // Must come before addPlaces, which reads the unlocks. It also guarantees one open place,
  // without which markNewestLevel would index places_ with -1 on a first run.
  OpenLevel(1);
  addTownLife(*this);
  addPlaces();
  markNewestLevel();
  offerRatingIfDue();
  squeeze();

  // The button refuses taps while it runs an action, so this delay blocks it for 1 s, as long as
  // the lock that follows.
  MoreAppBTNCommon::addTo(*this, {250, 100}).button().run(delay(1));
  Touch_Method(1);
}

void LevelScreen::OpenLevel(int level) { settings().setBool(unlockKey(level), true).flush(); }

void LevelScreen::addPlaces() {
  for (int level = 1; const PlaceLayout& layout : kPlaces) {
    const bool isOpen = isLevelOpen(level);
    Sprite& sign =
        createSprite(*this, getFormatedString("LS_Levels_%d.png", level), layout.foot, layout.signZ);
    // Anchored at the middle of its lower edge, the sign swings about its foot. Each swing takes
    // 2, 3 or 4 s, so neighbours rarely move in step.
    sign.setAnchor({0.5f, 0}).run(sway(static_cast<float>(2 + randomBelow(3)), 4));
    if (!isOpen) sign.setOpacity(kClosedOpacity);

    Sprite& ground = createSprite(*this, "Setting_Done.png", layout.groundCentre);
    // This picture only lends its outline for taps: it is stretched and turned to cover the ground
    // and stays invisible.
    ground.setScale(layout.groundScale).setRotation(layout.groundRotation).setVisible(false);
    places_.push_back({level++, isOpen, &sign, &ground});
  }
}

void LevelScreen::markNewestLevel() {
  const bool isStoryFinished = isLevelOpen(kLevelCount + 1);
  // Counts open places, which gives the newest level as long as levels are opened in order. With
  // levels 1 to 4 open it is 4, and places_[3] glows. Once level 11 is stored as well the count is
  // 11, above kLevelCount, and no sign glows.
  const auto reached = std::ranges::count_if(places_, &Place::isOpen) + (isStoryFinished ? 1 : 0);
  if (reached > kLevelCount) return;
  Sprite& sign = *places_[static_cast<std::size_t>(reached - 1)].sign;
  createSprite(sign, "LSGlow.png", sign.size().centre(), -1)
      .run(forever(sequence(fadeTo(0.3f, 100), fadeTo(0.3f, 255))));
}

void LevelScreen::offerRatingIfDue() {
  if (game.HowManyLevelPlayed < kLevelsBetweenRatingOffers) return;
  // Starts the count again as soon as the offer is made, whatever the player answers.
  game.HowManyLevelPlayed = 0;
  add<RateUsPopup>(100000).setTag(555);
}

bool LevelScreen::onTouchesBegan(Vec2 point) {
  if (home_.contains(point)) {
    TapEffect(home_);
    TapSound();
    beginLeaving();
    after(0.3f, returnToTitle);
    return true;
  }
  // Closed places are skipped, and where two areas overlap the lower level wins, as places_ is in
  // level order.
  const auto tapped = std::ranges::find_if(places_, [point](const Place& place) {
    return place.isOpen && (place.sign->contains(point) || place.ground->contains(point));
  });
  if (tapped != places_.end()) enter(*tapped);
  return true;
}

void LevelScreen::onTouchesEnded(Vec2 point) { logDebug("Vec2(POSX*{:.0f},POSY*{:.0f});", point.x, point.y); }

void LevelScreen::onKeyReleased() {
  beginLeaving();
  audio().stopAllEffects();
  returnToTitle();
}

void LevelScreen::enter(const Place& place) {
  TapEffect(*place.sign);
  beginLeaving();
  particles_.ResetParticle(Burst::ToolComplete, place.sign->position() + Vec2(0, 50));
  // The level is captured by value, so the delayed call needs nothing from the Place.
  after(0.4f, [level = place.level] { openChapter(firstChapterOfLevel(level)); });
}

// With touch and key off, no second scene change can be asked for during the short delay before
// the first one.
void LevelScreen::beginLeaving() {
  DisableTouch();
  DisableKeyBack();
  demoClass::LumoPromotion_HideMoreButton();
}

void LevelScreen::Touch_End_MovingSprite(Sprite& sprite, Vec2 point) {
  // The lock of 0.5 s outlasts the glide of 0.45 s, so the sprite has arrived before touch
  // returns.
  Touch_Method(0.5f);
  sprite.run(sequence(backOut(moveTo(0.45f, point)), SkZorderLocal::create(1)));
}

void proceedToLevelMap() {
  // Read once, so that the ad and the choice of transition can't disagree.
  const bool showsAd = game.isshowFullAdAtLevelScreenFromService;
  if (showsAd) demoClass::ShowFullScreenAd();
  openScene(LevelScreen::createScene(), showsAd ? fadeThroughBlack(0.1f) : roundFade(0.6f));
}

}  // namespace kh
