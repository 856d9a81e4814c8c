/*
 * Builds the night room and its hostess, and handles the change to another screen. leaveBy() first
 * quietens the scene, then answers the button and hands over to openAfter(), which opens the
 * screen with a round fade.
 */
#include "chapters/dinner/common/dinner_scene.h"

#include "chapters/common/scenery.h"
#include "frontend/flourishes.h"
#include "runtime/catalogue.h"

namespace kh {

DinnerScene::DinnerScene(const Traits& traits, const Room& room) : ChapterScene(traits) {
  addRoomAtNight(*this, room.picture, {"Ph4_BG1.png", room.sky}).setScale({1.25f, 1.1f});
}

Skeleton& DinnerScene::addHostess(int z, IdleList list) {
  Skeleton& maria = addMaria(*this, {893.37, -300.47}, z);
  maria.setScale(1.15f);
  perform(maria, {"Idle"});
  RandomAnimation(maria, list);
  return maria;
}

void DinnerScene::quieten(Skeleton& figure) {
  audio().stopAllEffects();
  stopAllActions();
  unscheduleAll();
  figure.unscheduleAll();
}

void DinnerScene::openAfter(float seconds, std::string_view screen) {
  // The timer outlives this call, so it keeps its own copy of the name instead of a view.
  after(seconds, [screen = std::string(screen)] { openScreen(screen, roundFade()); });
}

void DinnerScene::leaveBy(Node& button, Skeleton& figure, std::string_view screen) {
  // Has to come first: later it would cut off the tap sound and cancel the timer that opens the
  // screen.
  quieten(figure);
  TapSound();
  button.run(pulse(0.2f, 0.9f));
  DisableKeyBack();
  DisableTouch();
  openAfter(0.3f, screen);
}

}  // namespace kh
