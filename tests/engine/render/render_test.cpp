/*
 * Draws small coloured squares and pictures and reads pixels back to check order, blending,
 * placement and fades. Scene positions count upwards from the lower left corner, while the rows of
 * an Image count down from the top, and several expected values rest on that difference. Squares
 * are 40 pixels wide and centred on their position, so they reach 20 pixels each way. Further
 * tests save pictures, load damaged ones and follow the lifetime of textures across a change of
 * scene.
 */
#include <sys/stat.h>

#include <array>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/storage/files.h"
#include "support/stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kMiddle{160, 120};

MATCHER_P(IsAbout, wanted, testing::PrintToString(wanted)) {
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                   std::abs(arg.a - wanted.a)}) <= 2;
}

class RenderTest : public Stage {
 protected:
  // A child's position counts from its parent's lower left corner: {30, 20} in a 40 pixel parent
  // puts the child's centre 10 to the right of the parent's.
  static Sprite& square(Node& parent, int z, Color color, Vec2 position = kMiddle) {
    auto& sprite = parent.add<Sprite>(z, std::make_shared<Texture>(Image(40, 40, color)));
    sprite.setPosition(position);
    return sprite;
  }

  /// 40 by 40, clear but for a red patch near its upper left corner.
  static std::shared_ptr<Texture> cornerPatch() {
    Image image(40, 40);
    for (int y = 4; y < 14; ++y) {
      for (int x = 4; x < 14; ++x) image.at(x, y) = kRed;
    }
    return std::make_shared<Texture>(std::move(image));
  }
};

TEST_F(RenderTest, AReducedPictureAveragesItsTexelsWhereverItLies) {
  // One white column in four on the upper half; the odd height must not shift it.
  Image image(128, 131, kBlue);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) image.at(x, y) = x % 4 == 0 ? kWhite : kBlack;
  }
  Texture stripes(std::move(image));
  for (const float shift : {0.f, 0.25f, 0.5f}) {
    Texture target(Size(16, 16));
    canvas().paintInto(target, [&](const Affine& toPixels) {
      // The shift comes after the scaling, so it is in target pixels: 0.25 moves the picture by
      // two texels. Any run of eight columns holds two white ones, which averages to 255 / 4,
      // about 64.
      canvas().drawReduced(stripes, {0, 0, 128, 128},
                           toPixels * Affine::translation({shift, 0}) * Affine::scaling({0.125f, 0.125f}),
                           kWhite);
      Image drawn = canvas().readPixels();
      EXPECT_THAT(drawn.at(8, 7), IsAbout(Color{64, 64, 64}));
      // Row 7 covers texel rows 56 to 63, the last striped ones; row 8 starts in the blue.
      EXPECT_THAT(drawn.at(8, 8), IsAbout(kBlue));
    });
  }
}

TEST_F(RenderTest, DrawingGoesByGlobalZThenZThenAge) {
  Sprite& red = square(scene(), 0, kRed);
  Sprite& green = square(scene(), 0, kGreen);
  EXPECT_EQ(pixelAt(kMiddle), kGreen);
  // Setting the same z again still puts the node last among its equals.
  red.setZ(0);
  EXPECT_EQ(pixelAt(kMiddle), kRed);
  Sprite& child = square(red, -1, kBlue, {30, 20});
  EXPECT_EQ(pixelAt(kMiddle), kRed);
  EXPECT_EQ(pixelAt(kMiddle + Vec2(25, 0)), kBlue);
  child.setZ(0);
  EXPECT_EQ(pixelAt(kMiddle), kBlue);
  green.setZ(-9).setGlobalZ(1);
  EXPECT_EQ(pixelAt(kMiddle), kGreen);
}

TEST_F(RenderTest, HidingPassesToChildrenButOpacityAndColourDoNot) {
  Sprite& parent = square(scene(), 0, kWhite);
  square(parent, 0, kGreen, {80, 20});
  const Vec2 child = kMiddle + Vec2(60, 0);
  parent.setColor(kRed).setOpacity(128);
  EXPECT_THAT(pixelAt(kMiddle), IsAbout(Color{128, 0, 0}));
  EXPECT_EQ(pixelAt(child), kGreen);
  parent.setOpacity(0);
  EXPECT_EQ(pixelAt(child), kGreen);
  parent.setVisible(false);
  EXPECT_EQ(pixelAt(child), kBlack);
}

TEST_F(RenderTest, PictureWithClearMarginsLandsRightWhenFlippedOrTurned) {
  auto& sprite = scene().add<Sprite>(0, cornerPatch());
  sprite.setPosition(kMiddle);
  // The patch begins 4 texels in from the left and top, so it spans -16 to -6 across and 6 to 16
  // up from the centre.
  EXPECT_EQ(pixelAt(kMiddle + Vec2(-16, 15)), kRed);
  EXPECT_EQ(pixelAt(kMiddle + Vec2(-17, 15)), kBlack);
  EXPECT_EQ(pixelAt(kMiddle + Vec2(-16, 16)), kBlack);
  sprite.setFlippedY(true);
  EXPECT_EQ(pixelAt(kMiddle + Vec2(-11, -11)), kRed);
  sprite.setFlippedY(false).setFlippedX(true).setRotation(90);
  // The flip puts the patch's middle at (11, 11), and a clockwise quarter turn takes it to (11,
  // -11).
  EXPECT_EQ(pixelAt(kMiddle + Vec2(11, -11)), kRed);
}

TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
  // Reaches from -39 to 1, so one column shows and this is the one quad counted; at -21 the next
  // square ends at -1.
  square(scene(), 0, kRed, {-19, 100});
  square(scene(), 0, kRed, {-21, 100});
  square(scene(), 0, kRed).setOpacity(0);
  square(scene(), 0, kTransparent);
  EXPECT_EQ(pixelAt({0, 100}), kRed);
  EXPECT_EQ(canvas().quadCount(), 1);
}

TEST_F(RenderTest, ProgressBarFillsFromTheTop) {
  writePicture("bar.png", 20, 100, kGreen);
  scene().add<ProgressBar>(0, "bar.png").setPosition(kMiddle).run(progressTo(1, 0.5f));
  wait(0.5);
  // Half way to 0.5 the bar shows a quarter, the top 25 of its 100 pixels, so the edge lies 25
  // above the centre.
  EXPECT_EQ(pixelAt(kMiddle + Vec2(0, 26)), kGreen);
  EXPECT_EQ(pixelAt(kMiddle + Vec2(0, 23)), kBlack);
}

TEST_F(RenderTest, FadeGoesThroughBlackAlsoOverAGlobalZ) {
  square(scene(), 0, kRed).setGlobalZ(1000);
  const auto next = std::make_shared<Scene>();
  square(*next, 0, kGreen);
  director().replaceScene(TransitionFade::create(1, next));
  step();
  // One look each quarter second: half dimmed, black, half lit, done. The fade has to cover global
  // z 1000 too.
  for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 128, 0}, kGreen}) {
    wait(0.25);
    EXPECT_THAT(pixelAt(kMiddle), IsAbout(expected));
  }
}

TEST_F(RenderTest, BrushErasesAsMuchAsItCovers) {
  square(scene(), 0, kBlue);
  auto& dirt = scene().add<RenderTexture>(1, Size(40, 40));
  dirt.setPosition(kMiddle);
  Node tools;
  dirt.paint(square(tools, 0, kRed, {20, 20}));
  Sprite brush(cornerPatch());
  brush.setBlend(Blend::Erase);
  // Centred on the texture, the brush erases only under its red patch; where the brush itself is
  // clear it takes nothing away.
  dirt.stamp(brush, std::array<Vec2, 1>{{{20, 20}}});
  brush.setOpacity(128);
  // Moves the patch by (20, -20), where half opacity leaves 127 of the red and lets 128 of the
  // blue through.
  dirt.stamp(brush, std::array<Vec2, 1>{{{40, 0}}});

  EXPECT_EQ(pixelAt(kMiddle + Vec2(-11, 11)), kBlue);
  EXPECT_THAT(pixelAt(kMiddle + Vec2(9, -9)), IsAbout(Color{127, 0, 128}));
  EXPECT_EQ(pixelAt(kMiddle + Vec2(11, 11)), kRed);
  EXPECT_EQ(dirt.readPixels().at(9, 9), kTransparent);
  dirt.clear();
  EXPECT_EQ(pixelAt(kMiddle + Vec2(11, 11)), kBlue);
}

TEST_F(RenderTest, SavedPictureIsUprightWithStraightAlpha) {
  constexpr Color kGlass{200, 100, 50, 128};
  RenderTexture photo({80, 80});
  Node props;
  photo.paint(square(props, 0, kGlass, {20, 60}));
  const auto path = data.path() / "photo.png";
  ASSERT_TRUE(photo.readPixels().savePng(path));

  std::string reason;
  const auto saved = Image::decode(files().read(path.string()).value(), reason);
  ASSERT_TRUE(saved) << reason;
  // A centre 60 up from the bottom of 80 is row 20 from the top. Colours multiplied by alpha would
  // read about 100, 50, 25.
  EXPECT_THAT(saved->at(20, 20), IsAbout(kGlass));
  EXPECT_EQ(saved->at(20, 60), kTransparent);
}

TEST_F(RenderTest, SavingFailsAloudAndNeverReplacesADevice) {
  const auto pipe = data.path() / "pipe";
  // Opening a pipe for writing normally blocks until it has a reader, so the save must fail
  // without waiting.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(Image(1, 1).savePng(pipe));
  EXPECT_FALSE(Image(1, 1).savePng(data.path() / "absent" / "photo.png"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(log.takeErrors().size(), 2u);
}

TEST_F(RenderTest, DamagedPictureGivesOneLineAndDrawsNothing) {
  Image noise(64, 64);
  // Noise hardly compresses, so the file is long enough that the cut and the change at byte 100
  // fall in the pixel data.
  for (Color& pixel : noise.pixels) pixel = {static_cast<std::uint8_t>(randomNumber()), 9, 9};
  ASSERT_TRUE(noise.savePng(assets.path() / "whole.png"));
  const std::string whole = files().read("whole.png").value();
  assets.write("empty.png", "");
  assets.write("text.png", "this is no picture, whatever its name says");
  assets.write("cut.png", whole.substr(0, whole.size() / 2));
  assets.write("header.png", whole.substr(0, 20));
  assets.write("flipped.png", std::string(whole).replace(100, 4, "oops"));
  // Bytes 16 to 19 of a PNG hold the width; this turns 64 into more than two billion.
  assets.write("vast.png", std::string(whole).replace(16, 2, "\x7f\x7f"));

  for (const std::string name :
       {"absent.png", "empty.png", "text.png", "cut.png", "header.png", "flipped.png", "vast.png"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    scene().add<Sprite>(0, name).setPosition(kMiddle);
    scene().add<Sprite>(0, name).setPosition(kMiddle);
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Standard error is counted as well, so a decoder that printed a message of its own would fail
    // here.
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith(name + ": ")));
  }
  EXPECT_THAT(traced, ElementsAre("missing absent.png"));
}

TEST_F(RenderTest, ChangeOfSceneLetsGoOfTexturesThatNoOneUses) {
  writePicture("old.png", 4, 4, kRed);
  writePicture("both.png", 4, 4, kRed);
  const std::weak_ptr<Texture> old = scene().add<Sprite>(0, "old.png").texture();
  const std::weak_ptr<Texture> both = scene().add<Sprite>(0, "both.png").texture();
  const auto next = std::make_shared<Scene>();
  next->add<Sprite>(0, "both.png");
  director().replaceScene(TransitionFade::create(0.1f, next));
  wait(0.2);
  EXPECT_TRUE(old.expired());
  // Getting the same object as before shows that the picture was kept, not loaded again.
  EXPECT_EQ(both.lock(), textures().get("both.png"));
}

}  // namespace
}  // namespace kh
