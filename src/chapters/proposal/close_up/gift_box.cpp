/*
 * Unwraps a gift by swapping pictures: each tap in a fixed table hides one part and may show what
 * it turns into. `boxTapIndex_` points at the awaited tap, and `press` refuses a point that is not
 * on that part. After the fourth flap the balloon rises and the next wall is held back for a
 * second; after the last wall the owner is told. `offer` has to come first, as no tap counts
 * before it.
 */
#include "chapters/proposal/close_up/gift_box.h"

#include <optional>
#include <utility>

#include "frontend/flourishes.h"

namespace kh {
namespace {

// These values index `boxParts_`, so its size must match their number, 18. The order in `kPieces`
// is free of them and settles only what is drawn over what.
enum Part : std::size_t {
  kRibbon,
  kFrontRightWall,
  kFrontLeftWall,
  kFrontRightFlap,
  kBackLeftFlap,
  kFrontRightFlapOpen,
  kBackLeftFlapOpen,
  kBackLeftWall,
  kBackRightWall,
  kBackRightFlap,
  kFrontLeftFlap,
  kBackRightFlapOpen,
  kFrontLeftFlapOpen,
  kFrontRightFallen,
  kBackRightFallen,
  kFrontLeftFallen,
  kBackLeftFallen,
  kBottom,
};

struct Piece {
  Part part;
  std::string_view picture;
  Vec2 position;
  int z;
};

// Within one z, from back to front.
constexpr Piece kPieces[] = {
    {kFrontRightFallen, "Ph18_BoxOpenPart_1.png", {722, 22}, 0},
    {kBackRightFallen, "Ph18_BoxOpenPart_2.png", {706, 210}, 0},
    {kFrontLeftFallen, "Ph18_BoxOpenPart_3.png", {275, 49}, 0},
    {kBackLeftFallen, "Ph18_BoxOpenPart_4.png", {391, 222}, 0},
    {kBottom, "Ph18_BoxOpenPart_5.png", {521, 141}, 0},
    {kRibbon, "Ph18_BoxPart_0.png", {518, 289}, 12},
    {kFrontRightWall, "Ph18_BoxPart_1.png", {588, 251}, 10},
    {kFrontLeftWall, "Ph18_BoxPart_2.png", {434, 256}, 10},
    {kBackLeftWall, "Ph18_BoxPart_7.png", {456, 317}, 2},
    {kBackRightWall, "Ph18_BoxPart_8.png", {612, 312}, 2},
    {kBackRightFlap, "Ph18_BoxPart_10.png", {576, 442}, 11},
    {kFrontLeftFlap, "Ph18_BoxPart_9.png", {472, 417}, 11},
    {kFrontRightFlap, "Ph18_BoxPart_3.png", {558, 416}, 11},
    {kBackLeftFlap, "Ph18_BoxPart_4.png", {492, 445}, 11},
    {kFrontRightFlapOpen, "Ph18_BoxPart_5.png", {605, 292}, 11},
    {kBackLeftFlapOpen, "Ph18_BoxPart_6.png", {427, 398}, 1},
    {kBackRightFlapOpen, "Ph18_BoxPart_11.png", {628, 379}, 1},
    {kFrontLeftFlapOpen, "Ph18_BoxPart_12.png", {408, 357}, 12},
};

struct Tap {
  Part tapped;
  /// Hidden until this tap.
  std::optional<Part> becomes = {};
  // The open flap still hanging on a wall, hidden as the wall falls.
  std::optional<Part> takesAlong = {};
};

// Each flap comes before its wall, because the wall's tap hides the opened flap. For the front
// right side, tap 1 swaps the flap for its open picture, and tap 5, counted from 0, swaps the wall
// for the fallen one and hides that flap.
constexpr Tap kBoxTapOrder[] = {
    {kRibbon},
    {kFrontRightFlap, kFrontRightFlapOpen},
    {kBackLeftFlap, kBackLeftFlapOpen},
    {kBackRightFlap, kBackRightFlapOpen},
    {kFrontLeftFlap, kFrontLeftFlapOpen},
    {kFrontRightWall, kFrontRightFallen, kFrontRightFlapOpen},
    {kBackRightWall, kBackRightFallen, kBackRightFlapOpen},
    {kFrontLeftWall, kFrontLeftFallen, kFrontLeftFlapOpen},
    {kBackLeftWall, kBackLeftFallen, kBackLeftFlapOpen},
};

}  // namespace

GiftBox::GiftBox(ChapterScene& scene, Events events)
    : scene_(scene),
      events_(std::move(events)),
      shreds_(createSprite(scene, "PH18_BaloonBlastPart.png", {534, 184})),
      confetti_(createSprite(scene, "PH18_BaloonBlastPart1.png", {510, 560}, 7)),
      hint_(scene.add<HintAnimation>(100)) {
  shreds_.setVisible(false);
  confetti_.setVisible(false);
  for (const Piece& piece : kPieces) {
    boxParts_[piece.part] = &createSprite(scene, piece.picture, piece.position, piece.z);
  }
  for (const Tap& tap : kBoxTapOrder) {
    if (tap.becomes) boxParts_[*tap.becomes]->setVisible(false);
  }
  // At z 7 the balloon stands before the back walls at 2 and the cake at 4, but behind the front
  // walls at 10. Anchored at its foot, it grows upwards out of the box.
  balloon_ = &createSprite(scene, "Ph18_BALLOON.png", {521, 251}, 7);
  balloon_->setAnchor({0.5f, 0}).setScale(0).run(sway(2, -2.5f));
  createSprite(scene, "Ph18_Cake.png", {519, 192}, 4);
}

void GiftBox::offer() {
  hint_.ShowTapHintHand(awaitedPart().position(), 0, 1);
  offered_ = true;
}

Sprite& GiftBox::awaitedPart() const { return *boxParts_[kBoxTapOrder[boxTapIndex_].tapped]; }

bool GiftBox::press(Vec2 point) {
  // The visibility test matters while the index stands still: in the second after the fourth flap,
  // and for good after the last wall, the awaited part is already hidden and takes no second tap.
  if (!offered_ || !awaitedPart().isVisible() || !awaitedPart().contains(point)) return false;
  const Tap& tap = kBoxTapOrder[boxTapIndex_];
  awaitedPart().setVisible(false);
  if (tap.becomes) boxParts_[*tap.becomes]->setVisible(true);
  if (tap.takesAlong) boxParts_[*tap.takesAlong]->setVisible(false);
  hint_.HideHint();
  scene_.Touch_Method(0.5f);
  audio().playEffect(tap.tapped == kRibbon ? "ribbon tap.mp3" : "gift box open tap.mp3");

  // The fourth flap is the last to open, so the box is now open at the top.
  if (tap.tapped == kFrontLeftFlap) {
    releaseBalloon();
  } else if (boxTapIndex_ + 1 == std::size(kBoxTapOrder)) {
    events_.opened();
  } else {
    advance(0.5f);
  }
  return true;
}

void GiftBox::advance(float hintDelaySeconds) {
  ++boxTapIndex_;
  hint_.ShowTapHintHand(awaitedPart().position(), 0, hintDelaySeconds);
}

void GiftBox::releaseBalloon() {
  balloon_->run(scaleTo(0.7f, 1));
  audio().playEffect("balloon comeout from the box.mp3");
  // The confetti shows from 0.25 s to 0.55 s, and the shreds take over at that moment and stay.
  confetti_.run(sequence(delay(0.25f), show(), delay(0.3f), hide()));
  shreds_.run(sequence(delay(0.55f), show()));
  scene_.Touch_Method(2);
  events_.balloonRises();
  // The hint comes 1 + 1 = 2 s after the tap, the same span that `Touch_Method` is given above.
  scene_.after(1, [this] { advance(1); });
}

}  // namespace kh
