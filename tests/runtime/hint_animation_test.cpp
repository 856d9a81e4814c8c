/*
 * Checks where and when the hints for the player show up. The tests start a hint on one shared
 * HintAnimation, advance time and ask the fixture which hint sprites can be seen. Hints reuse the
 * same object, so hiding one or starting another must leave it ready for the next.
 */
#include "runtime/hint_animation.h"

#include "engine/scene/draw_order.h"
#include "runtime/launched_stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hints : public LaunchedStage {
 protected:
  /// The positions of the hint sprites that the player can see.
  std::vector<Vec2> seen() const {
    std::vector<Vec2> positions;
    for (const PlacedNode& placed : shownNodes(hints, {})) {
      const Node& node = *placed.node;
      // A hint sprite counts as hidden when it is shrunk to nothing or placed at x 2000 or beyond,
      // even if it is still drawn.
      if (&node != &hints && node.scale().x > 0 && node.position().x < 2000)
        positions.push_back(node.position());
    }
    return positions;
  }

  HintAnimation& hints = scene().add<HintAnimation>(0);
};

TEST_F(Hints, DragIsShownRightOfItsPointsAsOftenAsAsked) {
  hints.OneWayHintAnimation(2, {100, 100}, {300, 100}, 2, 1);
  wait(2.5);
  // After the 2 s delay the 1 s drag is half done: x is 200, plus 50 to the right. The second drag
  // is at the same point at 3.7 s, and by 4.9 s both are over.
  EXPECT_THAT(seen(), ElementsAre(IsAt(Vec2(250, 100))));
  wait(0.6);
  EXPECT_THAT(seen(), IsEmpty());
  wait(0.6);
  EXPECT_THAT(seen(), ElementsAre(IsAt(Vec2(250, 100))));
  wait(1.2);
  EXPECT_THAT(seen(), IsEmpty());
}

TEST_F(Hints, ArrowBobsItsWayWithoutDrifting) {
  hints.ShowArrowHint({200, 200}, 90, 0, Bob::DownRight);
  // Half a swing after many full ones: 15 right and 15 down, with no remainder from earlier
  // swings.
  wait(60.5);
  EXPECT_THAT(seen(), ElementsAre(IsAt(Vec2(215, 185))));
}

TEST_F(Hints, EachWaitsOutItsDelayGoesOnUntilHiddenAndCanComeBack) {
  constexpr Vec2 kPoint{400, 300};
  const std::function<void()> starts[] = {
      [&] { hints.OneWayHintAnimation(1, kPoint, kPoint); },
      [&] { hints.TwoWayHintAnimation(1, kPoint, kPoint); },
      [&] { hints.BlinkHint(kPoint, 1, kUntilHidden); },
      [&] { hints.ShowTapHintHand(kPoint, 0, 1); },
      [&] { hints.ShowTapHintArrow(kPoint, 0, 1); },
      [&] { hints.ShowArrowHint(kPoint, 0, 1, Bob::Still); },
      [&] { hints.RoundHint(kPoint, 1); },
      [&] { hints.RoundHint_small(kPoint, 1); },
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(&start - starts);
    start();
    wait(0.9);
    EXPECT_THAT(seen(), IsEmpty());
    hints.HideHint();
    // The hint was hidden at 0.9 s; this passes the end of its 1 s delay, when a forgotten start
    // would appear.
    wait(0.5);
    EXPECT_THAT(seen(), IsEmpty());

    start();
    wait(13.5);
    EXPECT_EQ(seen().size(), 1U);
    hints.HideHint();
    wait(0.5);
    EXPECT_THAT(seen(), IsEmpty());
  }
}

TEST_F(Hints, HandIsSeenAfterAHintThatWasCutOffInItsDelay) {
  hints.BlinkHint({100, 100}, 2, kUntilHidden);
  // Starts while the first hint still waits, so whatever that one hid must be shown again.
  hints.BlinkHint({400, 300});
  wait(0.5);
  EXPECT_THAT(seen(), ElementsAre(Vec2(400, 300)));
}

}  // namespace
}  // namespace kh
