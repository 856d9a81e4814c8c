/*
 * Tests the popups that ask the player for something: rating, updating, and a slideshow of other
 * games. The first two are opened as scenes of their own and must accept a single answer. The
 * slideshow is put on an empty scene by the MoreGames fixture and reads its pictures and links
 * from `game`, which the tests change while it is up.
 */
#include "engine/storage/settings.h"
#include "frontend/front_play.h"
#include "frontend/more_games_screen.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

TEST(Offers, TakeOneAnswerAndOnlyYesOpensTheStore) {
  struct Case {
    const char* popup;
    const char* answer;
    const char* other;
    int pages;
    bool rated;
  };
  for (const Case& each :
       {Case{"RateUsPopup", "5 Star", "Later", 1, true}, Case{"RateUsPopup", "Later", "5 Star", 0, false},
        Case{"UpdateAppPopup", "Yes", "No", 1, false}, Case{"UpdateAppPopup", "No", "Yes", 0, false}}) {
    SCOPED_TRACE(each.answer);
    Playthrough play({.scene = each.popup});
    play.wait(3);
    // The answer is tapped twice and then the opposite button once; only the first tap may count,
    // so "Later" followed by "5 Star" must open no page and save no rating.
    for (const char* button : {each.answer, each.answer, each.other}) play.tapOn(button);
    play.wait(1);
    EXPECT_EQ(takeRequestsFor(play, "store page"), each.pages);
    EXPECT_EQ(settings().getBool("UserRatingDone"), each.rated);
    EXPECT_EQ(play.shown().size(), 1U) << "only the backdrop is left";
  }
}

class MoreGames : public testing::Test {
 protected:
  /// Any pictures of the pack will do for promotions.
  MoreGames() {
    // An empty scene means `shown` lists only what the popup draws, so an empty list proves that
    // it has closed.
    director().replaceScene(std::make_shared<Scene>());
    director().settle();
    game.MoreAppImgPath = {"MS_Play.png", "Setting_Done.png", "Setting_MicOn.png"};
    // One link fewer than there are pictures, so the third picture has none to open.
    game.MoreAppImgUrl = {"https://example.org/first", "https://example.org/second"};
    game.MoreAppBTNImgPath = {"button.png"};
  }

  void open() { director().runningScene()->add<Node>(1).add<MoreGamesScreen>(0); }
  long dots() const {
    return std::ranges::count_if(play.shown(),
                                 [](const Shown& each) { return each.name.starts_with("MGPopupSlideDot"); });
  }

  Playthrough play;
};

TEST_F(MoreGames, TurnsThroughThePicturesAndOpensTheLinkOfTheOneShown) {
  open();
  play.tapOn("MS_Play.png");
  EXPECT_EQ(play.traced("open https://example.org/first"), 1);
  play.waitFor("Setting_Done.png", 3.1);
  play.tapOn("Download");
  EXPECT_EQ(play.traced("open https://example.org/second"), 1);
  play.waitFor("Setting_MicOn.png", 3.1);
  play.tapOn("Download");
  EXPECT_EQ(play.traced(" open "), 2) << "the third picture has no link";
  play.waitFor("MS_Play.png", 3.1);
  play.tapOn("Cancel");
  EXPECT_THAT(play.shown(), testing::IsEmpty());
}

TEST_F(MoreGames, FollowsListsThatAreReplacedWhileItIsUp) {
  open();
  play.wait(6.1);
  // By now the third picture is up, so its index lies beyond the new one-picture list. The tap on
  // Download must open nothing, and the next turn must land on a valid picture.
  game.MoreAppImgPath = {"Setting_Home.png"};
  game.MoreAppImgUrl.clear();
  play.tapOn("Download");
  play.waitFor("Setting_Home.png", 3.1);
  EXPECT_EQ(dots(), 1);

  game.MoreAppImgPath.assign(5, "Setting_Home.png");
  play.wait(12);
  EXPECT_EQ(dots(), 5);
  EXPECT_TRUE(play.shows("MGPopupSlideDot2.png"));

  game.MoreAppImgPath.clear();
  play.wait(3.1);
  EXPECT_EQ(play.traced(" open "), 0);
  play.tapOn("MGClose.png");
  EXPECT_THAT(play.shown(), testing::IsEmpty());
}

TEST_F(MoreGames, ShowsEachPictureForAtLeastASecond) {
  game.MoreInterstitialRefreshRate = 0;
  open();
  play.waitFor("Setting_Done.png", 1.1);
  // The lower bound matters: with a rate of 0 the pictures would otherwise turn at once.
  EXPECT_GT(director().seconds(), 0.95);
}

}  // namespace
}  // namespace kh
