/*
 * Checks how the two models of the girl keep and show her make-up. Choices go in through
 * ChangeItem on the make-up model, and MaintainMakeup brings the dress-up model into line with
 * them. Results are read from the return value, from getMaintainItem and from the pictures on
 * show, with open and with closed eyes.
 */
#include "chapters/beauty/models/dressup_character.h"
#include "chapters/beauty/models/makeup_character.h"
#include "runtime/game_state.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using enum MakeupLayer;

TEST(MakeupCharacter, AnswersEachChangeAndKeepsTheChoice) {
  const Playthrough play({.scene = "MakeupView"});
  struct Change {
    MakeupLayer layer;
    int n;
    bool wasOn;
    int held;
  };
  // The rows run in order on one character, so each starts from what the last one left. Lips 2
  // goes on and is held as 2; the same call again finds it on, takes it off and leaves 0. Blush
  // taken off leaves -1 instead. Lens 99 and hairstyle 11 are refused and change nothing,
  // hairstyle 1 is on from the start and stays on, and a layer out of range answers -5.
  for (const Change& change : std::initializer_list<Change>{{Lips, 2, false, 2},
                                                            {Lips, 2, true, 0},
                                                            {EyeLens, 99, false, -1},
                                                            {EyeLens, 4, false, 4},
                                                            {EyeLens, 4, true, 0},
                                                            {Blush, 3, false, 3},
                                                            {Blush, 3, true, -1},
                                                            {Hairstyle, 1, true, 1},
                                                            {Hairstyle, 11, false, 1},
                                                            {EyeBlink, 1, false, -1},
                                                            {MakeupLayer{12}, 1, false, -5},
                                                            {MakeupLayer{-1}, -5, false, -5}}) {
    SCOPED_TRACE(fmt::format("layer {}, item {}", static_cast<int>(change.layer), change.n));
    EXPECT_EQ(game.FullCharacter->ChangeItem(change.layer, change.n), change.wasOn);
    EXPECT_EQ(game.FullCharacter->getMaintainItem(change.layer), change.held);
  }
}

TEST(MakeupCharacter, BlinksWithTheLashesAndShadowThatAreOn) {
  Playthrough play({.scene = "MakeupView"});
  play.skipIntroduction();
  // The same calls run twice: the first round puts both items on, the second takes them off.
  for (const bool on : {true, false}) {
    game.FullCharacter->ChangeItem(Eyelash, 4);
    game.FullCharacter->ChangeItem(Eyeshadow, 3);
    play.waitFor(on ? "MakupCharacter_EB_3_4.png" : "MakupCharacter_EB_3_0.png");
    play.snap("blink");
    EXPECT_EQ(play.shows("MakupCharacter_ShadowEB_3_3.png"), on);
    // The lashes for open eyes must be hidden while the lids are shut, in both rounds. A quarter
    // of a second later they are back if they are still on.
    EXPECT_FALSE(play.shows("Makeup_Used_3_6_4.png"));
    play.wait(0.25);
    EXPECT_EQ(play.shows("Makeup_Used_3_6_4.png"), on);
  }
}

TEST(DressupCharacter, TakesOffWhatTheMakeupTookOffEvenWithHerEyesClosed) {
  Playthrough play({.scene = "DressupView"});
  play.skipIntroduction();
  for (const bool on : {true, false}) {
    game.FullCharacter->ChangeItem(Lips, 3);
    game.FullCharacter->ChangeItem(Earrings, 2);
    game.FullCharacter->ChangeItem(Eyeshadow, 4);
    // Called after all three changes, so the checks below see the finished set.
    game.DressCharacter->MaintainMakeup();
    EXPECT_EQ(play.shows("DressUp_MaintainMakeup_4_3.png"), on);
    EXPECT_EQ(play.shows("Dressup_Girl_3_9.png"), !on) << "her own lips";
    EXPECT_EQ(play.shows("DressUp_MaintainMakeup_9_2.png"), on);
    play.waitFor("Dressup_Girl_3_8.png");
    play.snap("blink");
    EXPECT_EQ(play.shows("DressUp_EyeBlink_EyeShaodw_4.png"), on);
    play.wait(0.3);
  }
}

}  // namespace
}  // namespace kh
