/*
 * Plays the phone cleaning and the chat by touch, and checks them through trace counts, opacities
 * and places on screen. The cleaning builds up from awaitTool over useTool to cleanUpToStickers,
 * which leaves the sticker panel open for stick; the chat is reached through openContacts,
 * swipeToAlbert and openChat. The stickers chosen in the first scene appear again in the second,
 * so one test runs both walkthroughs in the same Playthrough. Sounds stay in the trace, so a step
 * that can repeat is judged by a rise in its count.
 */
#include <fmt/format.h>

#include "chapters/home/common/phone_stickers.h"
#include "engine/audio/audio.h"
#include "support/playthrough.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kPhone{610, 440};
constexpr Vec2 kScreen{540, 440};
constexpr std::string_view kUp = "CommonNext.png";
constexpr std::string_view kDown = "CommonPrevious.png";
constexpr std::string_view kWater = "PhoneClean_Dust4.png";
constexpr std::string_view kScratches = "PhoneClean_Dust3.png";
constexpr std::string_view kHand = "IndicationHand.png";
constexpr std::string_view kNext = "P6_MessageNext.png";

std::string icon(int tool) { return fmt::format("PhoneClean_PanelTool_{}.png", tool); }
std::string thumb(int sticker) { return fmt::format("PhoneClean_StickerThumb_{}.png", sticker); }

// A picture that is absent answers 0, just like one that is fully transparent, so callers need not
// tell the two apart.
int opacityOf(const Playthrough& play, std::string_view name) {
  const auto found = play.find(name);
  return found ? found->opacity : 0;
}

// The centre is read last, after the icon is opaque and 0.8 s more have passed, so callers get the
// place where it stands when they touch it.
Vec2 awaitTool(Playthrough& play, int tool) {
  play.waitUntil([&] { return opacityOf(play, icon(tool)) == 255; }, icon(tool));
  play.wait(0.8);
  return play.centreOf(icon(tool));
}

/// Does what the hint shows, then rubs on the spot until the tool has done its work.
void useTool(Playthrough& play, int tool, std::string_view step) {
  const Vec2 start = awaitTool(play, tool);
  // Earlier tools have left the same sound in the trace. Counting it before the tool is taken lets
  // isDone react to this tool's return alone.
  const int returned = play.traced("ui button entry.mp3");
  const auto isDone = [&] { return play.traced("ui button entry.mp3") > returned; };
  play.snap(fmt::format("{}-hint", step));
  play.down(start);
  play.slide(start, kPhone - Vec2(100, 0), 3);
  play.rub(kPhone - Vec2(100, 0), tool == 3 ? 8 : 24);
  play.snap(step);
  // Rubs in pairs of moves and looks after each pair, so the finger stops soon after the tool is
  // done; 50 rounds, or 100 moves, are the limit before the assertion below fails.
  for (int i = 0; i < 50 && !isDone(); ++i) play.rub(kPhone, 2);
  ASSERT_TRUE(isDone()) << step;
  play.up(kPhone);
  play.wait(0.3);
}

void turnPage(Playthrough& play, std::string_view arrow) { play.tapOn(arrow, 0.3); }

void openStickers(Playthrough& play) {
  play.tap(awaitTool(play, 6));
  play.wait(0.6);
}

// Tool 1 is needed twice, on either side of the spray, and the scratches have to outlast it: they
// are still opaque before tool 3 and gone after tool 4. Tool 5 is used after a page turn, and tool
// 6 opens the stickers.
void cleanUpToStickers(Playthrough& play) {
  play.skipIntroduction();
  useTool(play, 1, "water");
  useTool(play, 2, "spray");
  useTool(play, 1, "dirt");
  EXPECT_EQ(opacityOf(play, kScratches), 255);
  useTool(play, 3, "cream");
  useTool(play, 4, "glass");
  EXPECT_FALSE(play.shows(kScratches));
  play.wait(0.4);
  play.snap("second-page-hint");
  turnPage(play, kDown);
  useTool(play, 5, "bubbles");
  openStickers(play);
}

// Pages upwards until the thumb shows or the arrow is no longer fully opaque, then downwards for
// at most four pages. It works from whichever page the last sticker left open.
void stick(Playthrough& play, int sticker, std::size_t slot) {
  while (!play.shows(thumb(sticker)) && opacityOf(play, kUp) == 255) turnPage(play, kUp);
  for (int i = 0; i < 4 && !play.shows(thumb(sticker)); ++i) turnPage(play, kDown);
  // The finger lets go 70 below the slot in y, not on it; the move before it stops at an offset of
  // (-80, 90) so that the snapshot shows the sticker still being carried.
  const Vec2 goal = kStickerSlots.at(slot) - Vec2(0, 70);
  play.down(play.centreOf(thumb(sticker)));
  play.move(goal + Vec2(-80, 90));
  play.snap("sticker");
  play.move(goal);
  play.up(goal);
}

const Walkthrough kCleanUp(3, [](Playthrough& play) {
  cleanUpToStickers(play);
  // The slot advances with each sticker, so 7 goes to slot 0 and 12 to slot 4.
  for (std::size_t slot = 0; const int sticker : {7, 3, 20, 1, 12}) stick(play, sticker, slot++);
  play.wait(2);
  play.snap("stickers-done");
  play.expectCompletion();
});

void openContacts(Playthrough& play) {
  play.skipIntroduction(0.5);
  play.snap("home-screen");
  play.tapOn("P6_ContactBtn.png");
}

void swipeToAlbert(Playthrough& play) {
  for (int i = 0; i < 2; ++i) {
    play.drag({529, 276}, {529, 530});
    play.wait(1);
  }
}

void readOn(Playthrough& play) { play.tapOn(kNext, 0.55); }

void openChat(Playthrough& play) {
  openContacts(play);
  play.wait(2.5);
  play.snap("contacts");
  swipeToAlbert(play);
  play.snap("albert");
  play.tapOn("Albert", 1.1);
  play.snap("chat");
}

const Walkthrough kChat(4, [](Playthrough& play) {
  openChat(play);
  // Each round pauses 0.3 + 0.25 = 0.55 s, as readOn does; the split lets every fourth message be
  // pictured in between.
  for (int message = 1; message <= 16; ++message) {
    play.tapOn(kNext, 0.3);
    if (message % 4 == 0) play.snap("messages");
    play.wait(0.25);
  }
  play.expectCompletion();
});

/// The numbers of the stickers on screen, slot by slot.
std::vector<int> stickersShown(const Playthrough& play) {
  std::vector<int> numbers;
  // Slots form the outer loop, so the numbers come in slot order whatever the drawing order. An
  // empty slot adds nothing and the later numbers move up: one sticker in slot 3 gives a list of
  // one.
  for (const Vec2 slot : kStickerSlots) {
    for (const Shown& each : play.shown()) {
      for (int number = 1; number <= 20; ++number) {
        if (each.name == stickerPicture(number) && distance(each.box.centre(), slot) < 12)
          numbers.push_back(number);
      }
    }
  }
  return numbers;
}

TEST(PhoneCleanup, TheStickersChosenShowAgainInTheChat) {
  Playthrough play({.scene = "PhoneCleanupView"});
  kCleanUp(play);
  // Entry 0 holds 1 and is no slot; slot 0 is entry 1, so the first choice, 7, stands second.
  EXPECT_THAT(std::span(game.PhoneCleanup_Sticker).first(6), ElementsAre(1, 7, 3, 20, 1, 12));
  play.leaveCompletion();
  play.expectTrace("setting LevelOpen2 true");

  play.wait(1);
  play.tapOn("LS_Levels_2.png");
  play.waitFor("P6_Mobile.png");
  kChat(play);
  EXPECT_THAT(stickersShown(play), ElementsAre(7, 3, 20, 1, 12));
}

TEST(PhoneCleanup, OnlyTheToolOnOfferWorksAndLettingGoLosesNothing) {
  Playthrough play({.scene = "PhoneCleanupView"});
  play.skipIntroduction();
  const Vec2 towel = awaitTool(play, 1);
  // Tool 1 is on offer, so dragging tool 2 must not even make the sound of a tool being taken.
  play.drag(play.centreOf(icon(2)), kScreen);
  EXPECT_EQ(play.traced("main panel tap.mp3"), 0);

  play.down(towel);
  play.rub(kScreen, 40);
  EXPECT_FALSE(play.shows("Setting_Menu.png"));
  play.up(kScreen);
  // Each of the 40 moves takes 3 from the opacity: 255 - 120 = 135 is left, and letting go keeps
  // it.
  EXPECT_EQ(opacityOf(play, kWater), 255 - 40 * 3);
  EXPECT_EQ(play.traced("towel rub.mp3"), 1);

  // Turning the page while the towel glides home must not lose its icon.
  turnPage(play, kDown);
  turnPage(play, kUp);
  EXPECT_TRUE(play.shows("Setting_Menu.png"));
  play.down(play.centreOf(icon(1)));
  // With the 40 moves from before, these make 83 and the step is still open; the 84th ends it.
  play.rub(kScreen, 43);
  EXPECT_EQ(play.traced("fantastic.mp3"), 0);
  play.rub(kScreen, 1);
  EXPECT_EQ(play.traced("fantastic.mp3"), 1);
  EXPECT_FALSE(play.shows(kWater));
  play.up(kScreen);

  play.down(awaitTool(play, 2));
  play.rub(kScreen, 5);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("liquid spray.mp3"));
  play.up(kScreen);
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(PhoneCleanup, CoveringThePhoneEndsAStepAndTheCreamMayOvershoot) {
  Playthrough play({.scene = "PhoneCleanupView"});
  play.skipIntroduction();
  play.down(awaitTool(play, 1));
  // Five rows of three columns make 15 moves. At 3 a move they take about 45 from the opacity, so
  // the water is still above 200 when the step ends: covering the phone is a second way to finish,
  // beside the 84 moves on one spot.
  for (const int y : {655, 555, 455, 355, 220}) {
    for (const int x : {485, 635, 735}) play.move({x, y - 50});
  }
  play.up(kScreen);
  EXPECT_EQ(play.traced("fantastic.mp3"), 1);
  EXPECT_GT(opacityOf(play, kWater), 200);

  useTool(play, 2, "spray");
  useTool(play, 1, "dirt");
  // One move over three checkpoints, then moves over two: the count goes from 35 to 37.
  const Vec2 fromNozzle{125, -80};
  play.down(awaitTool(play, 3));
  play.move(Vec2(535, 455) + fromNozzle);
  // The first move counts 3 and these 16 count 2 each, 3 + 32 = 35, which is too few. The next one
  // makes 37, so a test for one exact count could be stepped over.
  play.rub(Vec2(560, 455) + fromNozzle, 16, 2);
  EXPECT_EQ(play.traced("It works.mp3"), 0);
  play.rub(Vec2(560, 455) + fromNozzle, 1, 2);
  EXPECT_EQ(play.traced("It works.mp3"), 1);
}

TEST(PhoneCleanup, StickersCanBeMissedReplacedAndPutAwayUntilAllFiveSlotsAreFilled) {
  Playthrough play({.scene = "PhoneCleanupView"});
  cleanUpToStickers(play);
  stick(play, 2, 0);
  // A second sticker on a filled slot replaces the first: 18 is found there later, and 2 is not.
  stick(play, 18, 0);
  EXPECT_EQ(opacityOf(play, kDown), 150);
  // Lets go 20 to the side of where stick would, which is already a miss, so slot 1 stays empty.
  play.drag(play.centreOf(thumb(17)), kStickerSlots[1] - Vec2(20, 70), 1);
  play.wait(0.3);
  EXPECT_THAT(stickersShown(play), ElementsAre(18));
  EXPECT_FALSE(play.shows("Arrow_Indication.png"));

  play.tapOn("CommonPanelHideBTN.png", 0.6);
  EXPECT_FALSE(play.shows(thumb(17)));
  openStickers(play);
  // Sticker 1 is in view again although the panel was put away on the page of sticker 17: opening
  // it starts from the first page.
  EXPECT_TRUE(play.shows(thumb(1)));

  for (const std::size_t slot : {1, 2, 3}) stick(play, 4, slot);
  EXPECT_EQ(play.traced("cool stickers.mp3"), 0);
  stick(play, 4, 4);
  // All five slots are full by now, so this sticker comes too late and slot 0 keeps 18.
  stick(play, 1, 0);
  play.expectCompletion(3);
  EXPECT_THAT(stickersShown(play), ElementsAre(18, 4, 4, 4, 4));
}

TEST(Chat, OnlyAlbertOpensTheChat) {
  Playthrough play({.scene = "Phase6_MessageView"});
  openContacts(play);
  // With no cleaning played before it, the chat scene shows sticker 1 in all five slots.
  EXPECT_THAT(stickersShown(play), ElementsAre(1, 1, 1, 1, 1));
  play.wait(2.5);
  EXPECT_EQ(play.traced("Tap on the contacts.mp3"), 0);
  play.tapOn("Victor");
  play.tapOn("Victor", 0.5);
  EXPECT_EQ(play.traced("wrong put.mp3"), 2);
  EXPECT_FALSE(play.shows(kNext));
}

TEST(Chat, AlbertCaughtAsHeSlidesPastLeavesNoSwipeHintOverTheChat) {
  Playthrough play({.scene = "Phase6_MessageView"});
  play.settle();
  play.wait(1);
  openContacts(play);
  play.waitUntil([&] { return play.shows("Albert") && play.centreOf("Albert").y < 500; }, "Albert");
  play.tapOn("Albert", 1.1);
  readOn(play);
  play.wait(1);
  EXPECT_TRUE(play.shows("Hey Albert."));
  EXPECT_FALSE(play.shows(kHand));
}

TEST(Chat, TheNewestBubbleStaysInViewAndHastyTapsFinishOnce) {
  Playthrough play({.scene = "Phase6_MessageView"});
  openChat(play);
  for (int i = 0; i < 4; ++i) readOn(play);
  const Vec2 fourth = play.centreOf("RightChatBox.png");
  for (int i = 0; i < 10; ++i) readOn(play);
  EXPECT_EQ(play.centreOf("RightChatBox.png"), fourth);
  EXPECT_NEAR(play.centreOf("Done.").y, fourth.y, 5);
  EXPECT_EQ(play.traced("Hmm.. (Sad).mp3"), 1);

  // Fourteen of the sixteen messages have been read. Two of these taps bring the rest, and the
  // others must add neither a tone nor a second completion.
  for (int i = 0; i < 40; ++i) play.tapOn(kNext);
  play.expectCompletion(1);
  EXPECT_EQ(play.traced("message tone.mp3"), 16);
  EXPECT_EQ(play.traced("PARTICLE.mp3"), 1);
}

}  // namespace
}  // namespace kh
