// With KINDLEHEART_RECORD naming a file, the run is also saved there as a script: that is how
// tests/story.play is renewed.
#include <cstdlib>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "frontend/chapter_table.h"
#include "frontend/level_screen.h"
#include "support/playthrough.h"

namespace kh {
namespace {

void watchOpeningStory(Playthrough& play) {
  play.snap("splash");
  play.waitFor("MS_Play.png");
  play.wait(3);
  play.snap("title");
  play.tapOn("MS_Play.png");
  play.expectTrace("sendScreen Kindleheart : StartingStory");
  // Each round lets 3 s pass and taps Next if it shows, so the story has 40 rounds, or 120 s of
  // the game, to reach the map.
  for (int taps = 0; !play.shows("LS_BG.png"); ++taps) {
    ASSERT_LT(taps, 40);
    play.wait(3);
    if (const auto next = play.find("CommonStory_Next.png")) {
      play.snap("story");
      play.tap(play.centreOf(next->name));
    }
  }
}

void enterLevel(Playthrough& play, int level) {
  play.settle();
  play.wait(3);
  play.snap("map");
  // True for levels 4 and 7, for example; level 1 also leaves a remainder of 1 and is ruled out by
  // the first condition.
  const bool offersRating = level > 1 && level % 3 == 1;
  ASSERT_EQ(play.shows("Later"), offersRating);
  if (offersRating) {
    play.tapOn("Later", 2);
  }
  play.tapOn(fmt::format("LS_Levels_{}.png", level));
}

void playLevel(Playthrough& play, int level) {
  // Follows the table's links from chapter to chapter and stops after the one that opens a level.
  for (int chapter = firstChapterOfLevel(level);; chapter = chapterRow(chapter).next) {
    SCOPED_TRACE(fmt::format("chapter {}", chapter));
    play.expectTrace(fmt::format(" : {}", chapterRow(chapter).screen));
    // Checked before each chapter, the last included: the next level must stay shut until that one
    // is completed.
    EXPECT_FALSE(settings().getBool(fmt::format("LevelOpen{}", level + 1)));
    Walkthrough::of(chapter)(play);
    play.leaveCompletion();
    if (chapterRow(chapter).opensLevel != kNone) break;
  }
  // Zero seconds leave no time to wait, since leaveCompletion has already waited out the change of
  // scene.
  play.expectTrace(fmt::format("setting LevelOpen{} true", level + 1), 0);
  play.expectTrace("sendScreen Mossgrove : LevelScreen", 0);
}

TEST(Story, ANewInstallationIsPlayedFromTheSplashToTheLastPhoto) {
  Playthrough play;
  // A fatal assertion only returns from the helper it stands in; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(watchOpeningStory(play));
  for (int level = 1; level <= LevelScreen::kLevelCount; ++level) {
    ASSERT_NO_FATAL_FAILURE(enterLevel(play, level));
    playLevel(play, level);
  }
  play.wait(1);
  play.snap("map");

  EXPECT_TRUE(settings().getBool("LevelOpen11"));
  EXPECT_TRUE(std::filesystem::exists(files().writableFolder() / "Image_Save.png"));
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), kChapterCount - 1);
  if (const char* file = std::getenv("KINDLEHEART_RECORD")) {
    std::ofstream(file)
        << "# The whole story on a new installation, for --seed 1. Recorded by tools/record_story.\n"
        << play.transcript();
  }
}

}  // namespace
}  // namespace kh
