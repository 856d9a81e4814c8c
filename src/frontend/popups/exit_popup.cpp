/*
 * Builds the popup's veil, captions and buttons, freezes the scene around it and carries out the
 * choice tapped. openByPressing attaches the popup and then calls PauseMethod, which holds the
 * surrounding tree and wakes the popup's own part of it. Taps go through press, which puts off the
 * chosen step by 0.4 s; leave and stay both release the tree through letGo. The more-apps button
 * is found through game.MoreBTNExit, and its visibility decides where No stands.
 */
#include "frontend/popups/exit_popup.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "frontend/chapter_table.h"
#include "frontend/flourishes.h"
#include "frontend/more_app_button.h"
#include "frontend/web_pages.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

// The popup lies deep in its scene, yet draws over all of it.
constexpr float kGlobalZ = 500;
constexpr std::string_view kFont = "arialbd_0.ttf";
constexpr Vec2 kNoPosition{887, 520};
constexpr Vec2 kMoreAppsPosition{1020, 520};
constexpr float kNoShiftWithoutMoreApps = 140;

void restyle(Label& label, Size box, AlignY alignY, int outline) {
  TextStyle style = label.style();
  style.box = box;
  style.alignX = AlignX::Centre;
  style.alignY = alignY;
  style.outline = outline;
  label.setStyle(style);
}

}  // namespace

ExitPopUp::ExitPopUp()
    : Screen({.swallows = true}),
      background_(createVeil(*this)),
      content_(add<Layer>(0)),
      yes_(addButton("Yes", {745, 520}, 40)),
      no_(addButton("No", kNoPosition, 40)),
      moreAds_(addButton("Free More Ads", OffscreenPosition, 18, {60, 100})) {
  createSprite(content_, "Exit_Popup.png", {884, 576}, -1);
  restyle(createLabel(content_, "Are You Sure You Want To Exit?", kFont, {881, 600}, 30), {400, 200},
          AlignY::Top, 0);
  if (winSize().height > winSize().width) {
    content_.setPosition({-600, -270}).setScale(1.2f);
    background_.setY(winCentre().y + 40);
  } else {
    content_.setPosition({0, -20});
  }
  // This reaches the nodes made so far, so it has to follow the creation of the buttons and
  // labels. The more-apps button comes later and gets its global z in PauseMethod.
  forEachInTree([](Node& node) { node.setGlobalZ(kGlobalZ); });
  layOutButtons();
  scheduleEveryFrame("update", [this] { layOutButtons(); });
}

Sprite& ExitPopUp::addButton(std::string_view caption, Vec2 position, float size, Size box) {
  Sprite& button = createSprite(content_, "Exit_PopupBtn.png", position);
  restyle(createLabel(button, caption, kFont, button.size().centre() + Vec2(0, 10), size), box,
          AlignY::Centre, 2);
  return button;
}

// The popup must be on host before PauseMethod runs, because heldTree climbs from the popup's
// parent. The tree held is thus the one under host's parent, or under host if that has none.
void ExitPopUp::openByPressing(Node& button, Node& host) {
  input().setEnabled(false);
  button.run(sequence(pulse(0.2f, 0.9f), [&host] {
    // Making a screen switches input on again.
    host.setVisible(true).add<ExitPopUp>(100).PauseMethod();
  }));
}

Node& ExitPopUp::heldTree() {
  if (!parent()) return *this;
  return parent()->parent() ? *parent()->parent() : *parent();
}

void ExitPopUp::PauseAllActivity() { pauseRecursive(heldTree(), true); }

void ExitPopUp::ResumeAllActivity() { ResumeActivity(heldTree()); }

void ExitPopUp::PauseMethod() {
  PauseAllActivity();
  // Must follow the pause of the whole tree, which includes the popup; the other way round its
  // buttons and delays would stay frozen.
  ResumeActivity(*this);

  const auto moreApps = MoreAppBTNCommon::create();
  game.MoreBTNExit = moreApps;
  content_.attach(moreApps, MoreAppBTNCommon::kZ).setGlobalZ(kGlobalZ);
  moreApps->button().setPosition(kMoreAppsPosition).setGlobalZ(kGlobalZ);
}

// Runs each frame, as the more-apps button may be hidden or gone later. With it visible No stands
// at x 887, without it at 887 + 140 = 1027.
void ExitPopUp::layOutButtons() {
  const auto moreApps = game.MoreBTNExit.lock();
  const bool promoted = moreApps && moreApps->button().isVisible();
  no_.setX(kNoPosition.x + (promoted ? 0 : kNoShiftWithoutMoreApps));
}

// The chain stops at the first button that accepts the tap, so one touch starts at most one step.
bool ExitPopUp::onTouchesBegan(Vec2 /*point*/) {
  press(yes_, &ExitPopUp::leave) || press(no_, &ExitPopUp::stay) || press(moreAds_, &ExitPopUp::showMoreAds);
  return true;
}

void ExitPopUp::onTouchesEnded(Vec2 point) { logDebug("({:.0f} * POSX, {:.0f} * POSY)", point.x, point.y); }

bool ExitPopUp::press(Sprite& button, void (ExitPopUp::*step)()) {
  if (!button.contains(touch()) || button.isBusy()) return false;
  TapEffect(button);
  TapButtonSound();
  DisableTouch();
  background_.after(0.4f, [this, step] {
    EnableTouch();
    (this->*step)();
  });
  return true;
}

void ExitPopUp::letGo() {
  setSwallowsTouches(false);
  ResumeMethod();
}

void ExitPopUp::leave() {
  letGo();
  demoClass::Hide_Small_Ad();
  demoClass::Show_Banner();
  after(0.1f, leaveForLevelMap);
}

// Removal comes last: letGo finds the held tree through parent(), and a detached popup would
// resume nothing but itself.
void ExitPopUp::stay() {
  demoClass::Hide_Small_Ad();
  if (!game.isBannerHide) demoClass::Show_Banner();
  letGo();
  removeFromParent();
}

void ExitPopUp::showMoreAds() { openDeveloperPage(); }

}  // namespace kh
