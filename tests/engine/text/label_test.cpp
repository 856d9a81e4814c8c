/*
 * Draws labels on a black stage and judges them by their pixels, either by the box round the ink
 * or by comparing whole pictures. The fixture keeps one label at a time, centred on a fixed box,
 * so each drawing shows only the text last asked for. Comparing two pictures proves that two ways
 * of asking give the same result, for example a broken font and the fallback. Where exact pixels
 * depend on the font, the tests use ranges instead.
 */
#include "engine/text/label.h"

#include "engine/storage/files.h"
#include "engine/text/system_fonts.h"
#include "support/stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Font kDisplay = Font::file("CooperBlackStd.ttf");
constexpr Rect kBox(60, 70, 200, 100);
constexpr std::string_view kSpeech = "Mom and Dad are gone for two days, so let us have some fun at my home.";

class LabelTest : public Stage {
 protected:
  Label& show(std::string_view text, TextStyle style) {
    // The previous label must go first, or its ink would be measured along with the new one.
    if (label_) label_->removeFromParent();
    label_ = &scene().add<Label>(0, text, std::move(style));
    label_->setPosition(kBox.centre());
    return *label_;
  }

  /// The world box round all that is drawn on the black stage; void if nothing is.
  Rect ink() const {
    const Image image = frame();
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // Faint edge pixels are skipped. Testing red alone is enough, since the text here is white
        // and its outline red.
        if (image.at(x, y).r < 64) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
    // Image rows count from the top while world y grows upwards, so the lower edge is the height
    // less the bottom row. With no ink the width is 0 minus the image width, which is negative.
    return {left, image.height - bottom, right - left, bottom - top};
  }

  std::vector<Color> picture(std::string_view text, TextStyle style) {
    show(text, std::move(style));
    return frame().pixels;
  }

 private:
  Label* label_ = nullptr;
};

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustToFitItsBox) {
  TextStyle style{.font = kDisplay, .size = 40, .box = kBox.size()};
  show(kSpeech, style);
  // Shows that the speech really overflows at size 40, since otherwise the shrinking below would
  // prove nothing.
  EXPECT_LT(ink().y, kBox.y);
  const auto unshrunk = picture("Hi", style);

  style.shrinkToFit = true;
  // Text that already fits must come out pixel for pixel the same.
  EXPECT_TRUE(picture("Hi", style) == unshrunk);

  show(kSpeech, style);
  EXPECT_EQ(ink().intersection(kBox), ink());
  // Guards against shrinking too far: the ink must still use most of the box's height.
  EXPECT_GT(ink().height, 0.7f * kBox.height);

  show("Congratulations", style);
  EXPECT_EQ(ink().intersection(kBox), ink());
  EXPECT_GT(ink().width, 0.9f * kBox.width);
  EXPECT_LT(ink().height, 30) << "a word is shrunk, not split";
}

TEST_F(LabelTest, WrapsAtSpacesAndSplitsOnlyAWordWiderThanTheBox) {
  const TextStyle style{.font = kDisplay, .size = 30, .box = kBox.size(), .alignX = AlignX::Right};
  // The run of three spaces vanishes at the break. With right alignment, a leftover space would
  // shift the first line and the pictures would differ.
  EXPECT_TRUE(picture("Happy   Valentine day", style) == picture("Happy\nValentine\nday", style));

  show("Mmmmmmmmmmmm", style);
  EXPECT_EQ(ink().intersection(kBox), ink());
  // Taller than one line of size 30, so the single word has been split.
  EXPECT_GT(ink().height, 45);
}

TEST_F(LabelTest, AlignsInItsBox) {
  const struct {
    AlignX x;
    AlignY y;
    // The share of the free space that lies left of and below the ink. As y grows upwards, top
    // alignment means a share of 1.
    Vec2 share;
  } cases[] = {{AlignX::Left, AlignY::Top, {0, 1}},
               {AlignX::Centre, AlignY::Centre, {0.5f, 0.5f}},
               {AlignX::Right, AlignY::Bottom, {1, 0}}};
  for (const auto& [x, y, share] : cases) {
    show("HH", {.font = kDisplay, .box = kBox.size(), .alignX = x, .alignY = y});
    const Rect drawn = ink();
    EXPECT_NEAR(drawn.x, kBox.x + (kBox.width - drawn.width) * share.x, 2);
    EXPECT_NEAR(drawn.y, kBox.y + (kBox.height - drawn.height) * share.y, 6);
  }
}

TEST_F(LabelTest, WithoutABoxIsAsLargeAsItsKernedText) {
  const auto size = [&](std::string_view text) { return show(text, {.font = kDisplay, .size = 40}).size(); };
  // Kerning pulls the two letters together by more than two units compared with their separate
  // widths.
  EXPECT_LT(size("AV").width, size("A").width + size("V").width - 2);
  // The widest line sets the width, and each line adds one line height.
  EXPECT_EQ(size("A\nAV").width, size("AV").width);
  EXPECT_NEAR(size("A\nAV").height, 2 * size("A").height, 1);
  EXPECT_NEAR(size("é").width, size("e").width, 1) << "two bytes, one letter";
}

TEST_F(LabelTest, TypedLettersStandWhereTheyWillStay) {
  Label& label = show(kSpeech, {.font = kDisplay, .size = 40, .box = kBox.size(), .shrinkToFit = true});
  const Image whole = frame();

  // Passes the whole speech with the number of letters to show, so that size and breaks can follow
  // the full text from the first letter on.
  label.setPartialText(kSpeech, 3);
  EXPECT_EQ(label.text(), "Mom");
  const Rect typed = ink();
  ASSERT_GT(typed.width, 20);
  EXPECT_LT(typed.width, 60);
  const Image part = frame();
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < static_cast<int>(typed.right()); ++x) {
      // Only pixels inked in the partial picture are compared, because the full one has further
      // lines in the same columns.
      if (part.at(x, y).r == 0) continue;
      ASSERT_EQ(part.at(x, y), whole.at(x, y));
    }
  }
}

TEST_F(LabelTest, OutlineSurroundsTheLetterAndBoldFattensIt) {
  constexpr Color kRed{255, 0, 0};
  TextStyle style{.font = Font::system("Arial"), .size = 80, .outlineColor = kRed};
  show("I", style);
  const Rect plain = ink();

  style.outline = 4;
  show("I", style);
  // An outline of 4 on both sides adds 8. The points tested below lie just outside the plain
  // letter, within that outline.
  EXPECT_NEAR(ink().width, plain.width + 8, 1);
  EXPECT_NEAR(ink().height, plain.height + 8, 1);
  EXPECT_EQ(pixelAt(plain.centre()), kWhite);
  EXPECT_EQ(pixelAt({plain.x - 2, plain.centre().y}), kRed);
  EXPECT_EQ(pixelAt({plain.right() + 1, plain.centre().y}), kRed);

  style.outline = 0;
  style.bold = true;
  show("I", style);
  EXPECT_GE(ink().width, plain.width + 2);
}

TEST_F(LabelTest, KeepsItsPlaceAndSizeWhenAScalingEnds) {
  Label& label = show("Hello", {.font = kDisplay, .size = 30});
  const Rect small = ink();
  label.setScale(2);
  // The first frame after a change of scale may be drawn differently from the next, so both are
  // measured and must agree in width and centre.
  const Rect moving = ink();
  const Rect steady = ink();
  EXPECT_NEAR(steady.width, 2 * small.width, 3);
  EXPECT_NEAR(moving.width, steady.width, 2);
  EXPECT_LE(distance(moving.centre(), steady.centre()), 1.5f);
}

TEST_F(LabelTest, ABadFontFileIsReportedOnceAndTheFallbackStandsIn) {
  const std::string sound = files().read("Fallback.ttf").value();
  assets.write("empty.ttf", "");
  assets.write("noise.ttf", "This is no font at all.");
  // A tenth of a good font file: it starts correctly but ends too early.
  assets.write("cut.ttf", sound.substr(0, sound.size() / 10));
  const auto fallback = picture("Maria", {.font = Font::file("Fallback.ttf")});
  ASSERT_FALSE(ink().isVoid());

  for (const char* file : {"absent.ttf", "empty.ttf", "noise.ttf", "cut.ttf"}) {
    show("Maria", {.font = Font::file(file)});
    // Drawn a second time with the same bad file. There must still be only one log line for both.
    EXPECT_TRUE(picture("Maria", {.font = Font::file(file)}) == fallback) << file;
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file)));
  }
}

TEST_F(LabelTest, WithoutEvenAFallbackNothingIsDrawn) {
  assets.write("Fallback.ttf", "This is no font at all.");
  // The unknown family leads to the fallback file, which has just been replaced by junk, so only
  // that file is reported.
  show("Maria", {.font = Font::system("No Such Family")});
  EXPECT_TRUE(ink().isVoid());
  EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Fallback.ttf")));
}

TEST_F(LabelTest, ASystemFontIsThatVeryFamilyOrSilentlyAStandIn) {
  EXPECT_THAT(findSystemFont("Liberation Serif").value_or(""), HasSubstr("LiberationSerif-Regular"));
  // Stores a known font under a family's name, so asking for that family must find it among the
  // assets.
  assets.write("Packed Family.ttf", files().read(kDisplay.name).value());

  const auto fallback = picture("Maria", {.font = Font::file("Fallback.ttf")});
  // Must differ from the fallback, otherwise finding the family would prove nothing about drawing
  // with it.
  EXPECT_FALSE(picture("Maria", {.font = Font::system("Liberation Serif")}) == fallback);
  EXPECT_TRUE(picture("Maria", {.font = Font::system("No Such Family")}) == fallback);
  EXPECT_TRUE(picture("Maria", {.font = Font::system("Packed Family")}) ==
              picture("Maria", {.font = kDisplay}));
  EXPECT_THAT(log.takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace kh
