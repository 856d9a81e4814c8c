/*
 * Watches the demonstration, records where its car stops, and drives the same route by finger.
 * watchLiveHint therefore has to run to its end before driveTo can follow its stops. The Parking
 * tests share a fixture that owns the Playthrough and reads event times from its trace. The
 * obstacle test does without touches and asks about contacts for a car set at given places and
 * headings.
 */
#include "chapters/journey/parking/course.h"
#include "chapters/journey/parking/obstacles.h"
#include "runtime/launched_stage.h"
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr std::string_view kCar = "P13_PlayerCar.png";
constexpr std::string_view kPlan = "CarParkHint.png";
constexpr std::string_view kHand = "IndicationHand.png";
constexpr std::string_view kHorn = "P13_HornBlow.png";
constexpr std::string_view kHit = "sound car hit with any object.mp3";
constexpr std::string_view kFailed = "Level Failed.";

MATCHER_P(StandsAt, point, "") { return distance(arg, point) < 1.5f; }

// Answers the places where the demonstration's car comes to rest.
std::vector<Vec2> watchLiveHint(Playthrough& play) {
  play.skipIntroduction(1.5);
  std::vector<Vec2> stops;
  // Each round lasts 3 s and reads the car's place halfway, while it rests; the plan's
  // disappearance ends the list.
  while (play.shows(kPlan)) {
    play.snap("live hint");
    play.wait(1.5);
    stops.push_back(play.centreOf(kCar));
    play.wait(1.5);
  }
  return stops;
}

// Straight ahead, until level with `stop`.
void driveTo(Playthrough& play, Vec2 stop) {
  const Rect car = play.find(kCar).value().box;
  const Vec2 from = car.centre();
  // A box taller than wide means that the car points along y, so only y changes; otherwise only x
  // does. The other coordinate of the stop is ignored, which keeps small errors from steering the
  // finger sideways.
  play.drag(from, car.height > car.width ? Vec2(from.x, stop.y) : Vec2(stop.x, from.y), 24);
}

// One move of the finger from the car's centre to its nose jumps the checkpoint at `stop`.
void flickPast(Playthrough& play, Vec2 stop, Vec2 direction, float onwards) {
  // Stops 35 short, so the jump of 70 ends 35 past the checkpoint and no move falls on it.
  driveTo(play, stop - direction * 35);
  const Vec2 from = play.centreOf(kCar);
  play.down(from);
  play.move(from + direction * 70);
  play.slide(from + direction * 70, from + direction * onwards, 40);
  play.up(from + direction * onwards);
}

const Walkthrough kParking(12, [](Playthrough& play) {
  for (const Vec2 stop : watchLiveHint(play)) {
    play.wait(0.4);
    play.snap("driving");
    driveTo(play, stop);
  }
  play.wait(0.6);
  play.snap("parked");
  play.waitFor(kHorn, 3);
  play.wait(2.4);
  play.snap("horn");
  play.wait(2.2);
  play.snap("pose");
  play.expectCompletion();
});

class Parking : public testing::Test {
 protected:
  double timeOf(std::string_view text, int nth = 0) const {
    for (const std::string& line : play.traceLines()) {
      // The count goes down on matching lines alone, so nth 0 is the first match. Lines begin with
      // their time, which is the number that stod reads.
      if (line.find(text) != std::string::npos && nth-- == 0) return std::stod(line);
    }
    throw std::runtime_error(fmt::format("too few lines hold {}", text));
  }

  Playthrough play{{.scene = "Phase13_ParkingView"}};
};

TEST_F(Parking, FollowingTheLiveHintParksCleanlyAndTheHornCallsMaria) {
  kParking(play);
  EXPECT_EQ(play.traced(kHit), 0);
  EXPECT_EQ(play.traced("sound car horn.mp3"), 3);
  EXPECT_EQ(play.traced("sound Character_Yeah.mp3"), 1);
  // The later times are measured from 2 s after the first particle sound, so the length of the
  // drive does not matter.
  const double outside = timeOf("sound PARTICLE.mp3") + 2;
  EXPECT_NEAR(timeOf("car horn", 0) - outside, 0.5, 0.06);
  EXPECT_NEAR(timeOf("car horn", 2) - outside, 4.34, 0.06);
  EXPECT_NEAR(timeOf("sound PARTICLE.mp3", 1) - outside, 13.32, 0.06);
}

TEST_F(Parking, TheCarGoesOnlyForwardsAndOnlyUnderTheFingerThatGrabbedIt) {
  const std::vector<Vec2> stops = watchLiveHint(play);
  const Vec2 start = play.centreOf(kCar);
  play.drag(start, start - Vec2(0, 60));
  // Starts 80 beside the centre and so misses the car; the drag before it took hold but pulled
  // backwards, against the car's +y heading.
  play.drag(start + Vec2(80, 0), start + Vec2(0, 60));
  EXPECT_THAT(play.centreOf(kCar), StandsAt(start));

  play.down(start);
  play.move(start + Vec2(20, 40));
  // At 20 to the side the finger still took the car 40 ahead. At 60 to the side it has lost it, so
  // the car stays at 40 and not 80.
  play.move(start + Vec2(60, 80));
  EXPECT_THAT(play.centreOf(kCar), StandsAt(start + Vec2(0, 40)));
  EXPECT_FALSE(play.shows(kHand));
  play.up(start + Vec2(60, 80));
  play.wait(0.1);
  EXPECT_TRUE(play.shows(kHand));

  // A finger on the car's left side is behind its centre after the turn.
  const Vec2 corner = stops.at(0) - Vec2(30, 0);
  play.down({corner.x, start.y + 40});
  play.slide({corner.x, start.y + 40}, corner);
  // The car now points along +x and the finger starts 30 behind its centre. After 20 it is still
  // 10 behind, so the car waits; at 90 it has pulled the car 60 past the stop.
  play.slide(corner, corner + Vec2(20, 0));
  EXPECT_THAT(play.centreOf(kCar), StandsAt(stops.at(0)));
  play.slide(corner + Vec2(20, 0), corner + Vec2(90, 0));
  EXPECT_THAT(play.centreOf(kCar), StandsAt(corner + Vec2(90, 0)));
  EXPECT_EQ(play.traced(kHit), 0);
}

TEST_F(Parking, AnOvershootFailsAndRestartBeginsAfresh) {
  const std::vector<Vec2> stops = watchLiveHint(play);
  driveTo(play, stops.at(0));
  flickPast(play, stops.at(1), {1, 0}, 350);
  play.wait(1);
  play.snap("failed");
  EXPECT_TRUE(play.shows(kFailed));
  EXPECT_EQ(play.traced(kHit), 1);
  EXPECT_NEAR(play.find(kCar).value().box.right(), 1025, 8) << "it stops at the kerb";

  play.tapOn("CarRaceFail_Restart.png");
  // Restart was tapped first and must win: the scene is entered a second time, and this tap leads
  // nowhere.
  play.tapOn("CarRaceFail_Menu.png");
  play.waitUntil([&] { return !play.shows(kFailed); }, "the new car park", 2);
  kParking(play);
  EXPECT_EQ(play.traced("Kindleheart : Phase13_ParkingView"), 2);
}

TEST_F(Parking, ACrashBeforeTheLiveHintCancelsItAndSkipLeadsToTheMap) {
  play.skipIntroduction();
  const Vec2 start = play.centreOf(kCar);
  // Strides of 72 from here step over the first checkpoint.
  play.down(start);
  play.move(start + Vec2(0, 25));
  // Eight moves over 8 * 72 give strides of 72, after a first one of 25 that sets where they fall.
  play.slide(start + Vec2(0, 25), start + Vec2(0, 25 + 8 * 72), 8);
  play.up(start);
  play.wait(1.5);
  EXPECT_TRUE(play.shows(kFailed));
  EXPECT_FALSE(play.shows(kHand));

  play.tapOn("CarRaceFail_Menu.png");
  play.expectTrace("showInterstitialAd", 1);
  play.waitFor("LS_BG.png", 1);
}

using ParkingObstacles = LaunchedStage;

TEST_F(ParkingObstacles, MeetTheTurnedCarAndOnlyTheFountainIsHarmless) {
  using parking::Contact;
  parking::Obstacles obstacles;
  obstacles.createDummy(scene());
  Sprite& car = parking::addCar(scene());
  const auto contactAt = [&](Vec2 position, float heading) {
    return obstacles.contactOf(car.setPosition(position).setRotation(heading));
  };
  // The same place is free at heading 0 and a crash at 90, so the contact has to follow the car's
  // turned outline, not just its position.
  EXPECT_EQ(contactAt({328, 392}, 0), Contact::None);
  EXPECT_EQ(contactAt({328, 392}, 90), Contact::Crash);
  EXPECT_EQ(contactAt({549, 342}, 90), Contact::None);
  EXPECT_EQ(contactAt({549, 350}, 0), Contact::Graze);
}

}  // namespace
}  // namespace kh
