/*
 * Plays the dance scene, where thumbnails choose the couple's dance and Done ends the chapter. The
 * walkthrough and the second test share pick, which waits 3.1 s for the change to finish.
 */
#include "chapters/proposal/couple_on_stage.h"
#include "support/playthrough.h"

namespace kh {
namespace {

void pick(Playthrough& play, int dance) {
  // Thumbnail 4 is on the next page. Nothing here turns the page back, so callers pick it last.
  if (dance == 4) {
    play.tapOn("CommonPrevious.png", 0.6);
  }
  play.tapOn(fmt::format("DanceView_Panel_Thumb_{}.png", dance), 3.1);
}

const Walkthrough kDance(18, [](Playthrough& play) {
  play.skipIntroduction();
  play.expectTrace("music 19.couple dance music.mp3");
  play.wait(1.5);
  play.snap("dance 1");
  for (int dance = 2; dance <= 4; ++dance) {
    pick(play, dance);
    play.snap(fmt::format("dance {}", dance));
  }
  play.tapOn("Setting_Done.png");
  play.expectCompletion();
});

TEST(Dance, IsPlayedFromIntroductionToCompletion) {
  Playthrough play({.scene = "DanceView"});
  kDance(play);
  // Each of the three picks is praised with one of these sounds, so the sum is fixed though the
  // mix is not.
  EXPECT_EQ(play.traced("sound Wow...Nice choice.mp3") + play.traced("sound Wow.mp3") +
                play.traced("sound nice.mp3"),
            3);
}

TEST(Dance, DoneComesWithTheFirstPickAndEachThumbnailGivesItsDance) {
  Playthrough play({.scene = "DanceView"});
  play.skipIntroduction();
  play.waitFor("IndicationHand.png");
  // Taps the place of Done before any pick has brought it there.
  play.tap({915, 700});
  play.wait(1.5);
  EXPECT_EQ(play.traced("PARTICLE.mp3"), 0);
  for (const int dance : {3, 2, 1, 4}) {
    pick(play, dance);
    EXPECT_EQ(animationOnStage(), fmt::format("D{}", dance));
    EXPECT_EQ(play.centreOf("Setting_Done.png").y, 700);
  }
  EXPECT_FALSE(play.shows("IndicationHand.png"));
}

}  // namespace
}  // namespace kh
