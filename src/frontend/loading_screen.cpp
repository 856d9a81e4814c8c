/*
 * Shows a looping picture show under a caption that fills up, then moves on by a single timer set
 * in the constructor. The timer isn't tied to the caption's bar, so their times have to be kept in
 * step by hand.
 */
#include "frontend/loading_screen.h"

#include "engine/audio/audio.h"
#include "frontend/flourishes.h"
#include "frontend/level_screen.h"
#include "runtime/catalogue.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

void addFillingCaption(Node& screen) {
  Sprite& caption = createSprite(screen, "Loading_Text1.png", {winCentre().x, 350});
  const Vec2 face = caption.size().centre() + Vec2(0, 3);
  createSprite(caption, "Loading_Text1.png", face);
  createSprite(caption, "Loading_Text_Shadow.png", {face.x, 0}, -1);
  // The bar is full after 1.5 s, which leaves 0.3 s to see it before the redirect at 1.8 s. The
  // fade is over earlier, after 1 s.
  caption.add<ProgressBar>(1, "Loading_Text3.png")
      .setPosition(face)
      .setOpacity(100)
      .run(together(progressTo(1.5f, 1), fadeTo(1, 255)));
}

}  // namespace

LoadingScreen::LoadingScreen(int number)
    : Screen({.screenName = "Regalthorn : LoadingScreen"}), number_(number) {
  squeeze(Squeeze::AlongLongerSide);
  // Keeps sounds of the previous scene from running on into the wait.
  audio().stopAllEffects();
  createSprite(*this, "Loading_BG.png", winCentre());
  addFlipBook(*this, "Loading_BG_GAnim%d.png", 7, 0.1f, {winCentre().x, 490});
  addFlipBook(*this, "Loading_BG_LoadinAnim%d.png", 3, 0.2f, {winCentre().x, 285});
  addFillingCaption(*this);
  scheduleOnce("redirect", 1.8f, Redirect);
}

std::shared_ptr<Scene> LoadingScreen::createScene(int number) {
  auto scene = std::make_shared<Scene>();
  scene->add<LoadingScreen>(0, number);
  return scene;
}

// Static, so the timer's callback needs nothing of the screen.
void LoadingScreen::Redirect() { openScene(LevelScreen::createScene(), kDirect); }

}  // namespace kh
