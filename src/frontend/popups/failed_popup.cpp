/*
 * Lays out the panel, two captioned buttons and a sad Albert whose idle animations are topped up
 * by a frame callback. A tap is matched against restart_ first and skip_ second, and press runs
 * the matching step after half a second. Restarting takes the chapter from the layer the popup
 * lies on, while skipping goes to the level map.
 */
#include "frontend/popups/failed_popup.h"

#include "frontend/cast.h"
#include "frontend/chapter_table.h"
#include "frontend/idle.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr std::string_view kSad[] = {"Sad", "Sad_EB", "Sad", "Sad_EB", "Sad"};

void write(Sprite& panel, std::string_view text, Vec2 position, float size) {
  createLabel(panel, text, "CooperBlackStd.otf", position, size).setColor({0, 124, 162});
}

}  // namespace

FailedPopup::FailedPopup()
    : Screen({.screenName = "Kindleheart : FailedPopup", .swallows = true}),
      restart_(addButton("CarRaceFail_Restart.png", {288.37, 387}, "Should i try \nagain.?")),
      skip_(addButton("CarRaceFail_Menu.png", {288.37, 240.24}, "Or should i \nskip.?")) {
  createVeil(*this);
  write(createSprite(*this, "CarRaceFail_Panel.png", {293.36, 612.62}, 1), "Level Failed.", {254.5, 159}, 60);
  Skeleton& albert = addAlbert(*this, {780.56, -200.03}, 2);
  perform(albert, {"Sad"}, Loop::Yes);
  scheduleEveryFrame("RandomAnimation", [&albert] { queueIdleAnimations(albert, kSad); });
}

Sprite& FailedPopup::addButton(std::string_view picture, Vec2 position, std::string_view caption) {
  Sprite& button = createSprite(*this, picture, position, 2);
  write(button, caption, {228.44, 74.48}, 28);
  return button;
}

bool FailedPopup::onTouchesBegan(Vec2 point) {
  if (restart_.contains(point)) {
    press(restart_, [this] { restart(); });
  } else if (skip_.contains(point)) {
    press(skip_, leaveForLevelMap);
  }
  return true;
}

// Touch goes off before the 0.5 s wait, so that a second tap cannot queue another step while the
// button still shows its effect.
void FailedPopup::press(Sprite& button, std::function<void()> step) {
  DisableTouch();
  TapSound();
  TapEffect(button);
  button.after(0.5f, std::move(step));
}

void FailedPopup::restart() {
  // The cast gives null both without a parent and for a parent that is not Playable, so lost is
  // tested before its chapter is read.
  const auto* lost = dynamic_cast<const Playable*>(parent());
  if (lost && (lost->chapter() == kCarRaceChapter || lost->chapter() == kParkingChapter))
    openChapter(lost->chapter());
}

}  // namespace kh
