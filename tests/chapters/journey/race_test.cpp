/*
 * Drives the race, the tyre repair and the return to the road by touch, and checks traces,
 * positions and scene counts. kRace joins startRace, steerIntoASpike and repair; repair takes the
 * wheel off, mends the tube and puts the wheel on, and each part relies on the state the one
 * before leaves. Tests that need exact numbers also reach into the running scene: firstSprite
 * finds a node to move, and clearRoad takes away what could interfere. steerIntoASpike returns
 * with the finger still down, so its callers have to lift it.
 */
#include "engine/render/canvas.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr std::string_view kCar = "CarRaceView_PlayerCar.png";
constexpr std::string_view kSpike = "CarRaceView_Spike.png";
constexpr std::string_view kLooseBolt = "Phase12_Puncture_TyreBolt2.png";
constexpr Vec2 kLeftSide{100, 300};
constexpr Vec2 kRightSide{900, 300};

// Fingers that put a tool's working end on its spot.
constexpr Vec2 kDrillGrip{130, 190};
constexpr Vec2 kDrillOnBolts[] = {{453, 467}, {464, 437}, {451, 409}, {438, 440}};
constexpr Vec2 kBoltOnHub{468, 287};
constexpr Vec2 kPliersOnNails[] = {{446, 212}, {868, 547}};
constexpr Vec2 kRubbingSpots[] = {{412, 200}, {805, 510}};
constexpr Vec2 kGumOnSpots[] = {{564, 339}, {956, 646}};
constexpr Vec2 kStripOnSpots[] = {{450, 204}, {840, 505}};

// The race.

void startRace(Playthrough& play) {
  play.skipIntroduction(1);
  play.snap("start");
  play.tapOn("Race_Start.png");
  play.waitFor("Racesount2.png");
  play.snap("countdown");
  play.waitFor("Racesount4.png");
  play.wait(1.2);
}

void steerIntoASpike(Playthrough& play) {
  // Compared with the count at the start, so punctures already in the trace do not end the search
  // at once.
  const int punctures = play.traced("sound tire puncture.mp3");
  play.down(kRightSide);
  play.waitUntil(
      [&] {
        const auto spike = play.find(kSpike);
        // With no spike in sight the car heads for x 512. The finger is placed anew at each look,
        // on the side of the car where the aim lies.
        const float aim = spike ? spike->box.centre().x : 512;
        play.move(aim < play.centreOf(kCar).x ? kLeftSide : kRightSide);
        return play.traced("sound tire puncture.mp3") > punctures;
      },
      "a puncture", 40);
  play.snap("puncture");
}

// The picture must be in the running scene, since the result is used without a check. Of several
// matches the first in tree order is answered.
Sprite& firstSprite(std::string_view picture) {
  Sprite* found = nullptr;
  director().runningScene()->forEachInTree([&](Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!found && sprite && sprite->picture() == picture) found = sprite;
  });
  return *found;
}

/// Takes away what would disturb a measurement: the traffic and the spikes.
void clearRoad() {
  director().runningScene()->forEachInTree([](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite) return;
    // The nodes are moved far away and not removed, so they can still be found: the crash test
    // later reaches the road through a cleared spike.
    if (sprite->picture().starts_with("CarRaceView_Car") || sprite->picture() == kSpike) node.setY(1e6f);
  });
}

// The repair.

void useDrill(Playthrough& play) {
  play.down(kDrillGrip);
  play.slide(kDrillGrip, {330, 400});
  play.snap("drill");
  // One finger holds the drill for all four bolts, with eight moves on each, both when loosening
  // and when tightening.
  for (const Vec2 finger : kDrillOnBolts) play.rub(finger, 8, 2);
  play.up(kDrillOnBolts[3]);
}

void takeWheelOff(Playthrough& play) {
  play.waitFor("IndicationHand.png");
  play.wait(0.3);
  play.snap("flat");
  play.tap({490, 280});
  play.expectTrace("sound Open all the bolt.mp3");
  play.wait(1);
  play.snap("wheel");
  useDrill(play);
  play.expectTrace("sound Drag the wheel out.mp3");
  play.wait(1.6);
  play.snap("unbolted");
  play.tap({537, 376});
  play.expectTrace("sound Remove spikes.mp3");
  play.wait(1);
}

// Takes the tool from the panel anew for each point. `seconds` is the whole time for one use and
// must be at least 0.9, since the part up to the snapshot is taken off it.
void applyTool(Playthrough& play, std::string_view icon, std::span<const Vec2> fingers, double seconds) {
  for (const Vec2 finger : fingers) {
    play.down(play.centreOf(icon));
    play.move(finger);
    play.up(finger);
    play.wait(0.9);
    play.snap("applied");
    play.wait(seconds - 0.9);
  }
}

void rubBothSpots(Playthrough& play, std::string_view icon, int moves) {
  play.down(play.centreOf(icon));
  play.rub(kRubbingSpots[0], moves);
  // One move is held back until after the snapshot, which so shows the work just before its end:
  // 105 moves are 104 here and one below.
  play.rub(kRubbingSpots[1], moves - 1);
  play.snap("rubbing");
  play.move(kRubbingSpots[1]);
  play.up(kRubbingSpots[1]);
}

void mendTube(Playthrough& play) {
  play.snap("tube");
  applyTool(play, "PuncturePanelTool_1.png", kPliersOnNails, 4.6);
  play.expectTrace("sound Wipe the punctured area of the tube.mp3");
  rubBothSpots(play, "PuncturePanelTool_2.png", 105);
  play.expectTrace("sound Rub the brush.mp3");
  rubBothSpots(play, "PuncturePanelTool_3.png", 125);
  play.expectTrace("sound Apply gum solution.mp3");
  applyTool(play, "PuncturePanelTool_4.png", kGumOnSpots, 1.1);
  play.expectTrace("sound Now apply strips.mp3");
  applyTool(play, "PuncturePanelTool_5.png", kStripOnSpots, 1);
  play.expectTrace("sound Blow air in the tube.mp3");
  play.down({640, 590});
  play.slide({640, 590}, {700, 420});
  play.snap("pump");
  play.slide({700, 420}, {550, 435});
  play.up({550, 435});
  play.wait(2.2);
  play.snap("inflated");
  play.expectTrace("sound Drag the wheel in.mp3");
}

void putWheelOn(Playthrough& play) {
  play.wait(0.7);
  play.snap("mended");
  play.tap({446, 304});
  play.expectTrace("sound put all bolts in their place.mp3");
  for (int bolt = 0; bolt < 4; ++bolt) {
    // The place is read afresh for each bolt, as another loose one has to be picked up.
    const Vec2 tray = play.centreOf(kLooseBolt);
    play.down(tray);
    play.slide(tray, {600, 240});
    if (bolt == 1) play.snap("bolts");
    // The carried bolt spans several holes, and fills one.
    play.slide(kBoltOnHub - Vec2(0, 20), kBoltOnHub + Vec2(0, 20));
    play.up(kBoltOnHub);
    play.wait(0.8);
  }
  play.expectTrace("sound now Close all the bolt.mp3");
  play.wait(0.9);
  play.snap("tighten");
  useDrill(play);
  play.waitFor("Phase12_Puncture_CarFull2.png");
  play.wait(0.4);
  play.snap("repaired");
}

void repair(Playthrough& play) {
  takeWheelOff(play);
  mendTube(play);
  putWheelOn(play);
}

const Walkthrough kRace(11, [](Playthrough& play) {
  startRace(play);
  steerIntoASpike(play);
  play.waitFor("Phase12_Puncture_bg1.png");
  // The finger went down in the race and is lifted in the repair scene, so the race itself does
  // not see it go.
  play.up(kLeftSide);
  repair(play);
  play.waitFor(kCar);
  play.wait(4);
  play.snap("racing");
  play.waitFor("CarRaceView_EndLine.png", 90);
  play.wait(0.4);
  play.snap("finish");
  play.expectCompletion();
});

TEST(Race, IsPlayedThroughAPunctureAndItsRepairToCompletion) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  kRace(play);
  EXPECT_EQ(play.traced("sound tire puncture.mp3"), 1);
  // Four bolts loosened and the same four tightened.
  EXPECT_EQ(play.traced("sound screw driver.mp3"), 8);
  // Once at the start and once more on the return from the repair.
  EXPECT_EQ(play.traced("music 12.mini game race music.mp3"), 2);
  EXPECT_EQ(director().sceneCount(), 1u);
  EXPECT_EQ(game.whichLevel, 11);
  EXPECT_TRUE(game.isBannerHide);
}

TEST(Race, OnAClearRoadTakes47SecondsAndDrawsOnlyWhatIsOnScreen) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  const double start = director().seconds();
  clearRoad();
  play.wait(20);
  // Draws the frame whose quads are counted next. Twenty seconds in, what lies off screen must not
  // add to them.
  play.picture();
  EXPECT_LE(canvas().quadCount(), 10);
  play.expectTrace("sound Boy Excellent Work.mp3", 30);
  EXPECT_NEAR(director().seconds() - start, 2847 * kStepSeconds, 0.15);
}

TEST(Race, SteersSevenAFrameBetweenTheKerbsUntilEitherFingerLifts) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  clearRoad();
  play.down(kLeftSide);
  // The press already moves the car by one step. From 501 the left limit at 256 is 245 away, or 35
  // steps of 7.
  EXPECT_EQ(play.centreOf(kCar).x, 501);
  play.wait(1);
  EXPECT_EQ(play.centreOf(kCar).x, 256);
  play.down(kRightSide, 1);
  play.wait(2);
  EXPECT_EQ(play.centreOf(kCar).x, 785);
  // The first finger is still down and steers left again for one step, 785 - 7 = 778. Lifting the
  // second then stops the car, although the first remains.
  play.move(kLeftSide + Vec2(1, 0));
  play.up(kRightSide, 1);
  play.wait(1);
  EXPECT_EQ(play.centreOf(kCar).x, 778);
}

TEST(Race, AFingerLiftedDuringAPauseNoLongerSteers) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  clearRoad();
  const Vec2 menu = play.centreOf("Setting_Menu.png");
  play.down(menu);
  play.waitFor("Yes");
  play.up(menu);
  const float x = play.centreOf(kCar).x;
  // At the left limit of 256 the car would stand still in any case, and the comparison below would
  // prove nothing.
  ASSERT_GT(x, 300);
  play.tapOn("No", 1.5);
  ASSERT_FALSE(play.shows("No"));
  EXPECT_EQ(play.centreOf(kCar).x, x);
}

TEST(Race, ACrashPushesTheCarAsideAndSetsItsSpeedToTwelve) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  clearRoad();
  Sprite& car = firstSprite(kCar);
  car.setX(470);
  // Of the three, only the one in the middle lane can touch the car.
  for (const auto& node : car.parent()->children()) {
    if (node->z() == 3) node->setY(car.position().y);
  }
  play.wait(kStepSeconds);
  EXPECT_EQ(play.traced("sound car_accident.mp3"), 1);
  // Without this the cars would still stand at the player's height and could disturb the speed
  // measured next.
  clearRoad();
  const Node& road = *firstSprite(kSpike).parent();
  const float before = road.position().y;
  play.wait(kStepSeconds);
  // The road moves and the car keeps its height, so the road's drop in one step is the speed.
  EXPECT_EQ(before - road.position().y, 12);
  play.wait(0.5);
  // Pushed 10 aside from 470, and turned straight again.
  EXPECT_EQ(play.centreOf(kCar).x, 480);
  EXPECT_EQ(car.rotation(), 0);
}

TEST(Race, ASpikeInTheFrameOfTheFinishStartsNoRepair) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  Sprite& spike = firstSprite(kSpike);
  // The spike's place is relative to its parent, so the parent's position is taken off to put it
  // right under the car.
  spike.setPosition(firstSprite(kCar).position() - spike.parent()->position());
  firstSprite("CarRaceView_EndLine.png").setY(100);
  play.expectCompletion();
  EXPECT_EQ(play.traced("sound tire puncture.mp3"), 0);
  EXPECT_EQ(play.traced("sound Boy Excellent Work.mp3"), 1);
}

TEST(Race, LeavingForTheMapLeavesNoSceneBehind) {
  for (const bool fromRepair : {true, false}) {
    Playthrough play({.scene = "Phase12_CarRaceView"});
    startRace(play);
    steerIntoASpike(play);
    play.up(kLeftSide);
    // Otherwise the repair falls due while the map is coming in.
    play.wait(fromRepair ? 2 : 0.92);
    play.tapOn("Setting_Menu.png");
    play.tapOn("Yes");
    play.expectTrace("LevelScreen");
    play.wait(3);
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(play.traced("sendScreen Kindleheart : Phase12_PunctureView"), fromRepair ? 1 : 0);
  }
}

TEST(Race, AFingerLiftedDuringTheRepairNoLongerSteers) {
  Playthrough play({.scene = "Phase12_CarRaceView"});
  startRace(play);
  steerIntoASpike(play);
  play.waitFor("Phase12_Puncture_bg1.png");
  play.up(kLeftSide);
  repair(play);
  play.waitFor(kCar);
  clearRoad();
  Sprite& car = firstSprite(kCar);
  // Ends whatever still moves the car after its return, so that a change from 500 could come from
  // steering alone.
  car.stopAllActions();
  car.setX(500);
  play.wait(0.5);
  EXPECT_EQ(car.position().x, 500);
}

TEST(TyreRepair, ToolsComeInOrderAndKeepTheirWorkWhenLetGo) {
  Playthrough play({.scene = "Phase12_PunctureView"});
  play.wait(7);
  play.tap({490, 280});
  // Taps the wheel a second time, after the tap above; the prompt must still be heard just once.
  takeWheelOff(play);
  EXPECT_EQ(play.traced("sound Open all the bolt.mp3"), 1);

  play.down(play.centreOf("PuncturePanelTool_2.png"));
  EXPECT_FALSE(play.shows("PuncturePanelToolUse_2.png"));
  play.up(kRubbingSpots[0]);

  // Both uses go to the same nail. The second finds nothing to pull, so there is one sound and no
  // tick until the other nail is out.
  applyTool(play, "PuncturePanelTool_1.png", std::array{kPliersOnNails[0], kPliersOnNails[0]}, 4.6);
  EXPECT_EQ(play.traced("sound plier and nail pick.mp3"), 1);
  EXPECT_FALSE(play.shows("Tick.png"));
  applyTool(play, "PuncturePanelTool_1.png", std::array{kPliersOnNails[1]}, 3.6);
  EXPECT_TRUE(play.shows("Tick.png"));

  // Each move takes 1 from the opacity: 255 - 60 = 195. Sixty more would give 135, but the spot is
  // done at 150, after 105 moves.
  for (const int opacity : {195, 150}) {
    play.down(play.centreOf("PuncturePanelTool_2.png"));
    play.rub(kRubbingSpots[1], 60);
    play.up(kRubbingSpots[1]);
    EXPECT_EQ(play.find("Phase11_Puncture_Tyre_puncture.png").value().opacity, opacity);
  }
  // The other spot has not been rubbed, so the next tool is not announced.
  EXPECT_EQ(play.traced("sound Rub the brush.mp3"), 0);
}

}  // namespace
}  // namespace kh
