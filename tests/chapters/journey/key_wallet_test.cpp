/*
 * Searches a room for a wallet and a key, and checks when touches count and what the hint says.
 * Touches are ignored until the narration is over, so the searches begin with hearNarration.
 * Finds, decoys and hints leave different sounds in the trace, and the tests count those to tell
 * which touches were answered.
 */
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr std::string_view kWalletLine = "sound I think I have left wallet near the leather bag.mp3";
constexpr std::string_view kKeyLine = "sound I always put my car key around the lamp.mp3";

void hearNarration(Playthrough& play) {
  play.expectTrace("sound It's time to go now.");
  play.wait(0.5);
}

void askForHint(Playthrough& play) {
  play.tapOn("P10_HintBtn.png", 1);
  play.snap("hint");
  play.wait(1.1);
}

const Walkthrough kKeyAndWallet(9, [](Playthrough& play) {
  play.waitFor("CommonStory_Panel1.png");
  play.wait(15.6);
  play.snap("narration");
  hearNarration(play);
  play.snap("search");
  askForHint(play);
  play.tapOn("P10_Wallet.png", 0.7);
  play.snap("wallet");
  play.tapOn("P10_Key.png");
  play.expectCompletion();
});

TEST(KeyAndWallet, LeadsThroughTheShopToTheNextLevel) {
  Playthrough play({.scene = "Phase10_KetNWalletFindView"});
  kKeyAndWallet(play);
  EXPECT_FALSE(play.shows("P10_Wallet.png") || play.shows("P10_Key.png"));
  play.leaveCompletion();
  // Number 10 is the cake and bouquet walkthrough, which takes over in the same Playthrough; the
  // level setting is checked after both.
  Walkthrough::of(10)(play);
  play.leaveCompletion();
  EXPECT_EQ(play.traced("setting LevelOpen5 true"), 1);
  play.waitFor("LS_BG.png");
}

TEST(KeyAndWallet, TheRoomAnswersOnlyAfterTheNarrationAndDecoysFindNothing) {
  Playthrough play({.scene = "Phase10_KetNWalletFindView"});
  play.waitFor("CommonStory_Panel1.png");
  play.wait(15.5);
  play.tapOn("P10_lamp-on.png");
  play.tapOn("P10_Key.png");
  EXPECT_EQ(play.traced("sound Other button.mp3"), 0);

  hearNarration(play);
  EXPECT_FALSE(play.shows("CommonStory_Panel1.png"));
  play.tapOn("P10_lamp-on.png");
  EXPECT_FALSE(play.shows("P10_lamp-on.png"));
  // With the lamp off its picture cannot be found by name, so the same spot is tapped by
  // coordinates to bring it back.
  play.tap({717, 364});
  EXPECT_EQ(play.centreOf("P10_lamp-on.png"), Vec2(717, 364));
  play.tapOn("P10_Shoe.png");
  // Two taps on the lamp and one on the shoe; the taps made during the narration left none.
  EXPECT_EQ(play.traced("sound Other button.mp3"), 3);
  EXPECT_EQ(play.traced("sound PARTICLE"), 0);
}

TEST(KeyAndWallet, TheHintNamesWhatIsStillMissing) {
  struct Case {
    std::string_view found;
    std::string_view line;
  };
  for (const Case& each : {Case{"P10_Wallet.png", kKeyLine}, Case{"P10_Key.png", kWalletLine}}) {
    Playthrough play({.scene = "Phase10_KetNWalletFindView"});
    hearNarration(play);
    play.tapOn(each.found, 0.6);
    const Vec2 button = play.centreOf("P10_HintBtn.png");
    play.tap(button);
    // A second tap while the hint is out must not count. The line is heard once for this pair and
    // once for askForHint, which makes 2.
    play.tap(button);
    play.wait(2.1);
    // The button has to be back at its exact place, or repeated hints would make it drift.
    EXPECT_EQ(play.centreOf("P10_HintBtn.png"), button);
    askForHint(play);
    EXPECT_EQ(play.traced(each.line), 2) << each.found;
  }
}

TEST(KeyAndWallet, AThingInFlightIsNotFoundAgain) {
  Playthrough play({.scene = "Phase10_KetNWalletFindView"});
  hearNarration(play);
  for (const char* thing : {"P10_Key.png", "P10_Wallet.png"}) {
    play.tapOn(thing, 0.6);
    // After 0.6 s the thing can still be touched on its way, so a second find would show as more
    // than two sounds for two things.
    play.tapOn(thing, 0.6);
  }
  play.expectCompletion();
  EXPECT_EQ(play.traced("sound PARTICLE 1.mp3"), 2);
  EXPECT_EQ(play.traced("sound PARTICLE.mp3"), 1);
}

}  // namespace
}  // namespace kh
