/*
 * Plays the photo shoot: taps on the couple change the pose, the camera takes a picture and shows
 * it framed, and closing it returns to the shoot. The tests look at the scene and also at the
 * saved PNG, which they read after leaving the chapter. A photo must be closed before the next
 * pose or shot, since taps behind it are ignored.
 */
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr Vec2 kCouple{530, 480};
constexpr Vec2 kCamera{475, 268};

void start(Playthrough& play) {
  play.skipIntroduction();
  play.expectTrace("sound Capture some romantic poses.mp3");
  play.wait(1);
}

void changePose(Playthrough& play) {
  play.tap(kCouple);
  // Waits out the lock that follows a change; a tap made sooner is dropped.
  play.wait(0.6);
}

void shoot(Playthrough& play) {
  play.tap(kCamera);
  play.wait(1.1);
}

void closePhoto(Playthrough& play) { play.tapOn("Photoshoot_Close.png", 1.6); }

std::filesystem::path photoPath() { return files().writableFolder() / "Image_Save.png"; }

// Leaving the chapter finishes the write under way.
std::string leaveAndReadPhoto(Playthrough& play) {
  play.tapOn("Setting_Done.png");
  play.expectCompletion();
  play.leaveCompletion();
  return files().read(photoPath().string()).value();
}

Image decoded(std::string_view bytes) {
  std::string reason;
  return Image::decode(bytes, reason).value();
}

const Walkthrough kPhotoShoot(19, [](Playthrough& play) {
  start(play);
  play.snap("pose 1");
  for (int pose = 2; pose <= 7; ++pose) {
    changePose(play);
    play.snap(fmt::format("pose {}", pose));
  }
  shoot(play);
  play.snap("photo");
  closePhoto(play);
  play.tapOn("Setting_Done.png");
  play.expectCompletion();
});

TEST(PhotoShoot, IsPlayedFromIntroductionToCompletion) {
  Playthrough play({.scene = "PhotoshootView"});
  kPhotoShoot(play);
}

TEST(PhotoShoot, PosesGoRoundButNotDuringTheLockOrBehindAPhoto) {
  Playthrough play({.scene = "PhotoshootView"});
  start(play);
  EXPECT_EQ(play.centreOf("Photoshoot_pose1.png").x, 558);
  // No wait follows, so the first changePose below falls into the lock and is lost. This tap and
  // the other six make seven changes, which lead through the seven poses back to the first.
  play.tap(kCouple);
  for (int tap = 0; tap < 7; ++tap) changePose(play);
  EXPECT_NEAR(play.centreOf("Photoshoot_pose1.png").x, 554, 0.01);
  EXPECT_TRUE(play.shows("PhotoshootCameraImg1.png"));

  shoot(play);
  // With the photo open, neither this tap nor the second shot gets through: the pose stays and the
  // camera clicks once.
  changePose(play);
  shoot(play);
  EXPECT_TRUE(play.shows("Photoshoot_pose1.png"));
  EXPECT_EQ(play.traced("sound camera click.mp3"), 1);
  EXPECT_FALSE(play.shows("Setting_Menu.png") || play.shows("Setting_Done.png"));
  closePhoto(play);
  EXPECT_TRUE(play.shows("Setting_Menu.png") && play.shows("Setting_Done.png"));
}

TEST(PhotoShoot, TheFileHoldsTheLatestPoseFramedOnAClearGround) {
  Playthrough play({.scene = "PhotoshootView"});
  start(play);
  shoot(play);
  closePhoto(play);
  EXPECT_EQ(director().runningScene()->children().front()->childByTag(1), nullptr) << "the frame is freed";
  // Six changes lead from pose 1 to pose 7, so the second photo differs from the first.
  for (int pose = 2; pose <= 7; ++pose) changePose(play);
  shoot(play);
  play.snap("second photo");
  closePhoto(play);

  const std::string bytes = leaveAndReadPhoto(play);
  // A PNG has 8 bytes of signature, 8 of chunk length and type, then 4 each for width and height,
  // so bit depth and colour type are bytes 24 and 25.
  EXPECT_EQ(bytes.substr(24, 2), "\x08\x06") << "8 bits a channel, RGBA";
  const Image photo = decoded(bytes);
  ASSERT_EQ(Size(photo.width, photo.height), Size(1024, 768));
  EXPECT_EQ(photo.at(40, 384).a, 0);
  EXPECT_EQ(photo.at(512, 720).a, 0);
  EXPECT_EQ(photo.at(930, 93).a, 0) << "no Close button";
  EXPECT_EQ(photo.at(135, 384).a, 255) << "the frame";
  const Color overDone = photo.at(845, 150);
  EXPECT_GT(overDone.r, overDone.g) << "the frame hides the green Done button, which the capture holds";
  // Albert stood here for the first photo. In the last pose the pale backdrop shows between the two.
  const Color between = photo.at(498, 470);
  EXPECT_GT(std::min({between.r, between.g, between.b}), 170);
}

TEST(PhotoShoot, AFailedWriteIsLoggedShowsTheFrameAloneAndKeepsTheOlderPhoto) {
  Playthrough play({.scene = "PhotoshootView"});
  // An 8 by 8 picture plays the older photo; its width tells it from a new one at the end.
  ASSERT_TRUE(Image(8, 8, kWhite).savePng(photoPath()));
  // A folder with this name stands in the way of the write and makes it fail.
  std::filesystem::create_directory(photoPath().string() + ".part");
  start(play);
  shoot(play);
  EXPECT_THAT(play.log.takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be written")));
  const auto& frame = *director().runningScene()->children().front()->childByTag(1);
  EXPECT_EQ(frame.children().size(), 3) << "backdrop, Close and Share";
  closePhoto(play);
  EXPECT_EQ(decoded(leaveAndReadPhoto(play)).width, 8);
}

}  // namespace
}  // namespace kh
