/*
 * Sends a finger's press, moves and release to a scroll view and checks how far its content has
 * moved and what its button has heard. Every helper steps once per event, so finger speed is the
 * offset given per step. Scrolling is measured from the position where the content's top meets the
 * view's top, and it grows as the finger moves up. The view and the button share each touch: a
 * short one belongs to the button, while a drag cancels it.
 */
#include "engine/widget/scroll_view.h"

#include "engine/action/actions.h"
#include "engine/input/input.h"
#include "engine/widget/button.h"
#include "support/stage.h"

namespace kh {
namespace {

using enum ButtonEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
// The view is 100 high and the content 400, so the content's origin lies 100 - 400 below the
// view's.
constexpr float kTopAligned = -300;
// The button covers x 80 to 220 and y 30 to 110 in the world. The view starts at y 60, so the
// second point is on the button but cut off, and the third lies above it.
constexpr Vec2 kOnButton(150, 90);
constexpr Vec2 kOnClippedPart(150, 50);
constexpr Vec2 kBesideButton(150, 140);

/// A view over (100, 60) to (200, 160), with a button that hangs out of its left, right and lower edges.
class ScrollViewTest : public Stage {
 protected:
  ScrollViewTest() {
    view.setPosition({100, 60});
    writePicture("row.png", 140, 80, kRed);
    view.content()
        .add<Button>(0, "row.png", [this](Button&, ButtonEvent event) { events.push_back(event); })
        .setPosition({50, 310});
  }

  void down(Vec2 point) {
    input().press(0, finger_ = point);
    step();
  }
  void slide(Vec2 offset, int steps = 1) {
    while (steps-- > 0) {
      input().move(0, finger_ += offset);
      step();
    }
  }
  void up() {
    input().release(0, finger_);
    step();
  }
  float scrolled() const { return view.content().position().y - kTopAligned; }
  // Hands over the events and empties the list, so each check sees only what came since the last.
  std::vector<ButtonEvent> heard() { return std::exchange(events, {}); }

  ScrollView& view = scene().add<ScrollView>(0, Size(100, 100), 400.f);
  std::vector<ButtonEvent> events;

 private:
  Vec2 finger_;
};

TEST_F(ScrollViewTest, ClipsItsContentAndNothingDrawnAfterIt) {
  scene().add<Sprite>(1, "row.png").setPosition({70, 200});
  for (const Vec2 shown : {Vec2(100, 60), Vec2(199, 109), Vec2(20, 200)}) EXPECT_EQ(pixelAt(shown), kRed);
  for (const Vec2 cut : {Vec2(99, 90), Vec2(200, 90), Vec2(150, 59)}) EXPECT_EQ(pixelAt(cut), kBlack);
}

TEST_F(ScrollViewTest, ActionsMayParkTheContentFarOutOfRangeAndBringItBack) {
  view.setTouchEnabled(false);
  // Far beyond the 300 the content can scroll. With touch off, the view must neither follow the
  // finger nor spring back.
  view.content().run(moveBy(2, {0, 1150}));
  wait(4);
  down(kBesideButton);
  slide({0, -20});
  up();
  wait(1);
  EXPECT_NEAR(scrolled(), 1150, 0.1);

  view.content().run(sequence(moveBy(2, {0, -1150}), [this] { view.setTouchEnabled(true); }));
  wait(3);
  EXPECT_NEAR(scrolled(), 0, 0.1);
  down(kBesideButton);
  slide({0, 20});
  EXPECT_NEAR(scrolled(), 20, 0.1);
}

TEST_F(ScrollViewTest, CoastsAfterAFlickButNotAfterTheFingerRested) {
  down(kBesideButton);
  slide({0, 5}, 6);
  wait(0.3);
  up();
  wait(1);
  // Six moves of 5 give 30, and the rest before release has used up the speed.
  EXPECT_NEAR(scrolled(), 30, 0.5);

  down(kBesideButton);
  slide({0, 5}, 6);
  up();
  wait(3);
  // Starts at 30 and is dragged to 60, so the flick alone carries it a further 60 to 140.
  EXPECT_GT(scrolled(), 120);
  EXPECT_LT(scrolled(), 200);
}

TEST_F(ScrollViewTest, GivesBeyondItsEndsAndSpringsBack) {
  down(kBesideButton);
  slide({0, -20}, 5);
  // The finger moves 100 past the end, but the content gives way by less than 60.
  EXPECT_LT(scrolled(), -10);
  EXPECT_GT(scrolled(), -60);
  up();
  wait(1);
  EXPECT_EQ(scrolled(), 0);

  down(kOnButton);
  slide({0, 40}, 3);
  up();
  wait(2);
  // Dragged 120 and flicked on, it must settle exactly at the end of its range, 400 - 100.
  EXPECT_EQ(scrolled(), 300);
}

TEST_F(ScrollViewTest, AButtonEndsOnAShakyTapAndIsCancelledByADrag) {
  down(kOnButton);
  slide({0, 3});
  up();
  EXPECT_THAT(heard(), ElementsAre(Began, Moved, Ended));
  EXPECT_EQ(scrolled(), 0);

  down(kOnButton);
  slide({0, 15}, 3);
  // Once it counts as a drag, the whole way of 3 * 15 is scrolled, including the part before the
  // decision.
  EXPECT_EQ(scrolled(), 45);
  up();
  EXPECT_THAT(heard(), ElementsAre(Began, Moved, Cancelled));
}

TEST_F(ScrollViewTest, AButtonIsCancelledWhenTheFingerLeavesItOrItsEndIsLost) {
  down(kOnButton);
  slide({150, 0});
  up();
  EXPECT_THAT(heard(), ElementsAre(Began, Moved, Cancelled));

  down(kOnButton);
  input().setEnabled(false);
  // This release is lost while input is off. The button learns of it with the next press, which
  // cancels the old touch before starting a new one.
  up();
  input().setEnabled(true);
  down(kOnButton);
  up();
  EXPECT_THAT(heard(), ElementsAre(Began, Cancelled, Began, Ended));
}

TEST_F(ScrollViewTest, AButtonIsNotHitWhereClippedOrHidden) {
  int passedThrough = 0;
  // Counts the touches that reach the scene and claims each, so both presses must have got past
  // the view and its button.
  scene().listenToTouches({.began = [&](const Touch&) { return ++passedThrough > 0; }});
  down(kOnClippedPart);
  up();
  view.setVisible(false);
  down(kOnButton);
  up();
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(passedThrough, 2);
}

}  // namespace
}  // namespace kh
