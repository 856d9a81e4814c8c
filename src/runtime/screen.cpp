/*
 * Wires a layer's touch and key listeners to virtual handlers that screens override. Each touch
 * passed to a handler is recorded first, so the handler gets a local point and can still ask for
 * the touch itself. The answer of onTouchesBegan decides which finger counts as claimed.
 */
#include "runtime/screen.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/bridge/google_analytics.h"
#include "runtime/design.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr float kBackKeyDelay = 1;
constexpr float kSqueeze = 0.8f;

}  // namespace

Screen::Screen(const Traits& traits)
    : tapSound_(traits.tapSound),
      fingers_(traits.fingers),
      touch_(listenToTouches({.began = [this](const Touch& touch) { return begin(touch); },
                              .moved = [this](const Touch& touch) { onTouchesMoved(record(touch)); },
                              .ended = [this](const Touch& touch) { onTouchesEnded(record(touch)); },
                              .swallows = traits.swallows})),
      keys_(listenToKeys({.backReleased = [this] { onKeyReleased(); }, .enabled = false})) {
  if (!traits.screenName.empty()) GoogleAnalytics::sendScreen(traits.screenName);
  if (traits.hidesPromotions) {
    demoClass::LumoPromotion_ShowHomeScreenPopup(false);
    demoClass::LumoPromotion_HideMoreButton();
  }
  // The timer enables the key whatever happened meanwhile, so a DisableKeyBack within the first
  // second does not last.
  scheduleOnce("EnableKeyBack", kBackKeyDelay, [this] { EnableKeyBack(); });
  input().setEnabled(true);
}

void Screen::Touch_Method(float seconds) {
  DisableTouch();
  scheduleOnce("EnableTouch", seconds, [this] { EnableTouch(); });
}

void Screen::Tap_Sound() const { audio().playEffect(tapSound_); }

void Screen::preload(std::string_view picture) { preloaded_.push_back(textures().get(picture)); }

void Screen::preload(std::initializer_list<std::string_view> pictures) {
  for (const std::string_view picture : pictures) preload(picture);
}

void Screen::squeeze(Squeeze how) {
  if (!game.isIphone5) return;
  const bool isWide = winSize().width > winSize().height;
  // A window of 1024 x 768 is squeezed in x either way; one of 768 x 1024 is squeezed in y with
  // AlongLongerSide.
  if (how == Squeeze::AlongLongerSide && !isWide) {
    setScaleY(kSqueeze);
  } else {
    setScaleX(kSqueeze);
  }
}

bool Screen::begin(const Touch& touch) {
  // The claim is not cleared when a touch ends, so the input is asked whether that finger is still
  // down.
  const bool anotherIsDown =
      claimedFinger_ && *claimedFinger_ != touch.finger && input().isDown(*claimedFinger_);
  if (fingers_ == Fingers::One && anotherIsDown) return false;
  const bool claimed = onTouchesBegan(record(touch));
  claimedFinger_ = claimed ? std::optional(touch.finger) : std::nullopt;
  return claimed;
}

Vec2 Screen::record(const Touch& touch) {
  // Must be stored first, as touchPoint reads lastTouch_.
  lastTouch_ = touch;
  return touchPoint();
}

}  // namespace kh
