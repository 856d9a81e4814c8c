/*
 * Builds three views of one doorway out of layered pictures and figures, and gives the hall its
 * few changes of state. Most of the layering rests on the order of creation: members are
 * initialised in the order of their declaration, and each helper adds the scenery behind a figure
 * or picture before returning it. Reordering the members in the header would therefore change what
 * covers what. In the hall, unchain(), openDoor() and bringTogether() swap pictures that were all
 * created at the start.
 */
#include "chapters/dinner/door_bell/doorway_views.h"

#include "chapters/common/porch.h"
#include "chapters/dinner/common/fuse_box.h"

namespace kh {
namespace {

constexpr float kFarAway = 0.52f;
// Negative, so that Maria lies under the wall at z 0, yet over the room at -3 that is seen behind
// her.
constexpr int kBehindWall = -1;
constexpr int kRoomBehind = -3;
constexpr int kDarkOpacity = 210;

Skeleton& withShadow(Skeleton& figure) {
  addShadow(figure);
  return figure;
}

// Pictures of one z draw in the order they are added, so each of these builds what lies behind its figure.

Skeleton& addPorchAndAlbert(Layer& view) {
  addPorch(view);
  return withShadow(addAlbert(view, {525, 235}));
}

Sprite& addWallAndBell(Layer& view) {
  createBackground(view, "RTb_Outside_ZoomBg.png");
  createSprite(view, "RTb_Outside_Zoom_WindowBack.png", {1195, 572}, kRoomBehind);
  return createSprite(view, "RTb_Outside_Zoom_Bell1.png", {763, 525});
}

// Albert shares z 2 with the wall that addWallAndDoor() adds after him, so the wall and the closed
// door cover him until the door opens.
Skeleton& addGardenAndAlbert(Layer& view) {
  createBackground(view, "RTB_Inside_Bg.png");
  createSprite(view, "RTB_Inside_Bg_Back.png", winCentre(), 2);
  return withShadow(addAlbert(view, {555, 87}, 2));
}

Sprite& addWallAndDoor(Layer& view) {
  createSprite(view, "RTB_Inside_BGWall.png", winCentre(), 2);
  addFuseBox(view, 2);
  createSprite(view, "RTB_Inside_FlowerPot.png", {1000, 170}, 2);
  return createSprite(view, "RTB_Inside_DoorClose.png", {524, 420}, 2);
}

}  // namespace

// The porch is added while `albert` is initialised, before Maria exists; her lower z still puts
// her behind it.
PorchView::PorchView() : albert(addPorchAndAlbert(*this)), maria(addMaria(*this, {860, 295}, kBehindWall)) {
  // The negative x scale mirrors him without changing his size.
  albert.setScale({-kFarAway, kFarAway});
  perform(albert, {"Idle"}, Loop::Yes);
  maria.setScale(kFarAway);
}

BellView::BellView()
    : bell(addWallAndBell(*this)),
      albert(withShadow(addAlbert(*this, {543, -51}))),
      maria(addMaria(*this, {1160, 104}, kBehindWall)) {
  albert.setScaleX(-1);
}

// The frames have to be ready before openDoor_, whose first picture is taken from them. Couple,
// open door, loose chain and darkness are created here and hidden below, so that the later steps
// just show them.
HallView::HallView(HouseScene& scene)
    : albert(addGardenAndAlbert(*this)),
      closedDoor(addWallAndDoor(*this)),
      chain(createSprite(*this, "RTB_Inside_PuzzleChain_Close.png", {371, 366}, 2)),
      maria(withShadow(addMaria(*this, {154, 7}, 3))),
      couple(addFigure(*this, "Hug", {533, 38}, 3)),
      doorFrames_(scene.frames("RTB_Inside_DoorOpen%d.png", 1, 4)),
      openDoor_(createSprite(*this, doorFrames_.front(), {564, 385}, 2)),
      looseChain_(createSprite(*this, "RTB_Inside_PuzzleChain_OpenSide.png", {328, 360}, 2)),
      sparks_(AddParticle(*this, "yellowWireTail.plist", {970, 540}, Emission::Stopped, WhenDone::Stay, 2)),
      darkness_(createSprite(*this, "RingThebell_DarkBack.png", winCentre(), 9)) {
  albert.setScale(0.9f);
  perform(albert, {"Idle"}, Loop::Yes);
  maria.setScale({-1.15f, 1.15f});
  couple.setScale(1.1f).setVisible(false);
  perform(couple, {"Idle"}, Loop::Yes);
  openDoor_.setVisible(false);
  looseChain_.setVisible(false);
  darkness_.setOpacity(kDarkOpacity).setVisible(false);
}

// The chain's own picture changes to the open one, and a second sprite adds the loose side.
void HallView::unchain() {
  chain.setPicture("RTB_Inside_PuzzleChain_Open.png");
  looseChain_.setVisible(true);
}

// Hides the chain as well, but leaves the loose side hanging. The opening starts from frame 1,
// which openDoor_ already has.
void HallView::openDoor() {
  chain.setVisible(false);
  closedDoor.setVisible(false);
  openDoor_.setVisible(true).run(animate(doorFrames_, 0.1f));
}

void HallView::bringTogether() {
  albert.setVisible(false);
  maria.setVisible(false);
  couple.setVisible(true);
}

// The sound and sparks come at once, the darkness half a second later. It was hidden at creation,
// so it is shown before it blinks.
void HallView::blowFuse() {
  audio().playEffect("wire burn.mp3");
  sparks_.restart();
  darkness_.run(sequence(delay(0.5f), show(), blink(1, 3)));
}

}  // namespace kh
