/*
 * Checks the helpers that build sprites, labels, buttons and the loading overlay, along with the
 * hit test. Objects are made on the launched scene and then read back directly or by tag. The
 * button test also sends touches through the input and steps the stage so that they take effect.
 */
#include "runtime/factories.h"

#include "engine/input/input.h"
#include "runtime/launched_stage.h"
#include "runtime/loading_overlay.h"

namespace kh {
namespace {

using Factories = LaunchedStage;

TEST_F(Factories, SpritesTakeTheDesignScaleOnlyUnderALayer) {
  // Against the 1024 by 768 design this gives 2048 / 1024 = 2 and 1152 / 768 = 1.5.
  director().setWinSize({2048, 1152});
  Sprite& onLayer = createSprite(scene().add<Layer>(0), "", {10, 20}, 3);
  EXPECT_EQ(onLayer.scale(), Vec2(2, 1.5f));
  EXPECT_EQ(onLayer.position(), Vec2(10, 20));
  EXPECT_EQ(onLayer.z(), 3);
  EXPECT_EQ(createSprite(onLayer, "", {10, 20}).scale(), Vec2(1, 1));
}

TEST_F(Factories, OnlyASystemLabelTakesItsColour) {
  constexpr Color kRed{255, 0, 0};
  const Label& plain = createLabel(scene(), "Hi", "Fallback.ttf", {5, 6}, 20, kRed, 7);
  EXPECT_EQ(plain.color(), kWhite);
  EXPECT_EQ(plain.anchor(), Vec2(0.5f, 0.7f));
  EXPECT_EQ(scene().childByTag(7), &plain);
  EXPECT_EQ(createLabelSystem(scene(), "Hi", "Arial", {5, 6}, 20, kRed).color(), kRed);
}

TEST_F(Factories, AButtonFiresOnlyWhenLetGoOnIt) {
  writePicture("up.png", 40, 40, kWhite);
  writePicture("down.png", 40, 40, kBlack);
  int taps = 0;
  const Sprite& button = createButton(scene(), "up.png", "down.png", [&](Node&) { ++taps; }, {100, 100});
  // The first release is far from the button and the second on it. Both restore the picture, but
  // only the second counts as a tap.
  for (const Vec2 letGoAt : {Vec2(300, 300), Vec2(110, 110)}) {
    input().press(0, {100, 100});
    step();
    EXPECT_EQ(button.picture(), "down.png");
    input().release(0, letGoAt);
    step();
    EXPECT_EQ(button.picture(), "up.png");
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(Factories, HitTestAcrossParentsIgnoresTheNodesScale) {
  auto& shelf = scene().add<Node>(0);
  shelf.setPosition({100, 100});
  auto& book = shelf.add<Node>(0);
  book.setSize({20, 20}).setAnchor({0.5f, 0.5f}).setScale(3);
  // The book is 20 wide and centred. Within its parent the scale counts, so it reaches from -30 to
  // 30 and 25 hits. Seen from the scene it covers only 90 to 110, so 109 hits and 125 misses.
  EXPECT_TRUE(isObjectIntersect({25, 0}, book, shelf));
  EXPECT_TRUE(isObjectIntersect({109, 100}, book, scene()));
  EXPECT_FALSE(isObjectIntersect({125, 100}, book, scene()));
}

TEST_F(Factories, LoadingOverlayHasATitleOnlyInKnownLanguagesAndLeavesWhole) {
  AddLoadingScreen(scene());
  EXPECT_EQ(dynamic_cast<Sprite&>(*scene().childByTag(7779)).picture(), "Title_German.png");
  EXPECT_EQ(scene().childByTag(7777)->scale(), Vec2(1.3f, 1));
  RemoveLoadingScreen(scene());
  EXPECT_TRUE(scene().children().empty());

  game.LanguageID = 3;
  AddLoadingScreen(scene());
  EXPECT_EQ(scene().children().size(), 2U);
  RemoveLoadingScreen(scene());
  EXPECT_TRUE(scene().children().empty());
}

}  // namespace
}  // namespace kh
