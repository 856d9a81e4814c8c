/*
 * Checks what the Screen base class gives its screens: reporting, touches, touch lock and back
 * key. Probe records what reaches its handlers, and the tests feed the input, step the stage and
 * compare the record.
 */
#include "runtime/screen.h"

#include "engine/input/input.h"
#include "runtime/launched_stage.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Probe : public Screen {
 public:
  explicit Probe(std::string_view name = {}, bool swallows = false)
      : Screen({.screenName = name, .swallows = swallows}) {
    // Narrows the screen, so that touches must be converted to its own space.
    squeeze();
  }

  std::vector<Vec2> presses;
  int backKeys = 0;

 private:
  bool onTouchesBegan(Vec2 point) override {
    presses.push_back(point);
    return true;
  }
  void onKeyReleased() override { ++backKeys; }
};

class ScreenBase : public LaunchedStage {
 protected:
  void tap(Vec2 point) {
    input().press(0, point);
    input().release(0, point);
    step();
  }
};

TEST_F(ScreenBase, ReportsItsNameIfItHasOneAndHidesThePromotions) {
  scene().add<Probe>(0, "Kindleheart : Probe");
  scene().add<Probe>(0);
  EXPECT_THAT(traced, ElementsAre("java sendScreen Kindleheart : Probe", "java mainScreenFalse",
                                  "java hideMore", "java mainScreenFalse", "java hideMore"));
}

TEST_F(ScreenBase, HearsTouchesInItsSqueezedSpaceUnlessAPopupSwallowsThem) {
  auto& screen = scene().add<Probe>(0);
  tap({0, 100});
  scene().add<Probe>(1, "", true);
  tap({500, 500});
  // With the width at 0.8 about the centre, x becomes 512 + (0 - 512) / 0.8 = -128. The second tap
  // went to the popup alone.
  EXPECT_THAT(screen.presses, ElementsAre(IsAt(Vec2(-128, 100))));
}

TEST_F(ScreenBase, TouchLockRunsFromTheLatestCall) {
  auto& screen = scene().add<Probe>(0);
  screen.Touch_Method(1);
  wait(0.5);
  screen.Touch_Method(1);
  // Now at 1.4 s: the first lock would have ended at 1 s, the second holds until 1.5 s.
  wait(0.9);
  tap({512, 384});
  EXPECT_THAT(screen.presses, IsEmpty());
  wait(0.1);
  tap({512, 384});
  EXPECT_EQ(screen.presses.size(), 1U);
}

TEST_F(ScreenBase, BackKeyIsHeardFromOneSecondOn) {
  auto& screen = scene().add<Probe>(0);
  // The key comes at about 0.9 s and 1.8 s, once on either side of the limit.
  for (const int heard : {0, 1}) {
    wait(0.9);
    input().releaseBackKey();
    step();
    EXPECT_EQ(screen.backKeys, heard);
  }
}

}  // namespace
}  // namespace kh
