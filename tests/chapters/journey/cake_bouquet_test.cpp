/*
 * Reads the wanted bouquet and cake from the offer board, finds them in the paged stalls, and
 * checks paging, picking and completion. A Goods record describes each stall, so the same helpers
 * serve both. Order matters: readOffer needs the stalls closed, findOffer then opens one and turns
 * to the right page, and the caller presses the item and goes back before the other stall is
 * opened.
 */
#include "support/playthrough.h"

namespace kh {
namespace {

constexpr std::string_view kNext = "Cake_Bouque_Selection_Next.png";
constexpr std::string_view kPrevious = "Cake_Bouque_Selection_Prev.png";
constexpr std::string_view kBack = "Cake_Bouque_Selection_BackMain.png";

struct Goods {
  std::string_view thumbnail;
  std::string_view onBoard;
  std::string_view inStall;
  int count;
  int perPage;

  std::string picture(int number) const { return fmt::format("{}{}.png", inStall, number); }
};

// Board and stall share one picture prefix here, so an open stall would mislead readOffer. Nine
// bouquets at three a page make three pages; the twelve cakes make six.
constexpr Goods kBouquets{"Cake_Bouque_MainThumb1.png", "Bouque_Selection_Item", "Bouque_Selection_Item", 9,
                          3};
constexpr Goods kCakes{"Cake_Bouque_MainThumb2.png", "Cake_Combo_", "Cake_Selection_Item", 12, 2};

void press(Playthrough& play, std::string_view name) { play.tapOn(name, 0.6); }

// The stalls must be closed.
int readOffer(const Playthrough& play, const Goods& goods) {
  for (int number = 1; number <= goods.count; ++number) {
    if (play.shows(fmt::format("{}{}.png", goods.onBoard, number))) return number;
  }
  throw std::runtime_error("the offer board is empty");
}

// Opens the stall at the page of the offer, whose number it answers.
int findOffer(Playthrough& play, const Goods& goods) {
  const int offer = readOffer(play, goods);
  press(play, goods.thumbnail);
  // Pages count from 0 and an opened stall starts at page 0. Cake 7 lies on page (7 - 1) / 2 = 3,
  // so Next is pressed three times; cakes 1 and 2 need no press.
  for (int page = 0; page < (offer - 1) / goods.perPage; ++page) press(play, kNext);
  return offer;
}

const Walkthrough kCakeAndBouquet(10, [](Playthrough& play) {
  play.skipIntroduction(0.7);
  play.snap("shop");
  press(play, kBouquets.picture(findOffer(play, kBouquets)));
  play.snap("bouquet");
  press(play, kBack);
  press(play, kCakes.picture(findOffer(play, kCakes)));
  play.snap("cake");
  play.expectCompletion();
});

TEST(CakeAndBouquet, IsPlayedFromIntroductionToCompletion) {
  Playthrough play({.scene = "Cake_Bouque_Selection"});
  kCakeAndBouquet(play);
  EXPECT_EQ(play.traced("sound wrong put.mp3"), 0);
  EXPECT_EQ(play.traced("sound Wow...It's a beautiful combo.mp3"), 1);
}

TEST(CakeAndBouquet, PagingStopsAtBothEndsAndStartsOverWhenAStallIsOpenedAgain) {
  Playthrough play({.scene = "Cake_Bouque_Selection"});
  play.skipIntroduction();
  for (const Goods& goods : {kBouquets, kCakes}) {
    // The offer board shows a bouquet too, but higher up.
    const auto inStall = [&](int number) {
      const auto item = play.find(goods.picture(number));
      return item && item->box.centre().y < 600;
    };
    press(play, goods.thumbnail);
    // On the first page this must change nothing, or the page loop below would start in the wrong
    // place.
    press(play, kPrevious);
    // Looks for every number on every page, so items of other pages must be absent too. Next is
    // pressed once more than there are pages to turn to, which tests the far end.
    for (int page = 0; page < goods.count / goods.perPage; ++page) {
      for (int number = 1; number <= goods.count; ++number) {
        EXPECT_EQ(inStall(number), (number - 1) / goods.perPage == page) << goods.picture(number);
      }
      play.snap("page");
      press(play, kNext);
    }
    EXPECT_EQ(play.find(kNext).value().opacity, 150);
    press(play, kPrevious);
    // The last item of the page before the last: 9 - 3 = 6 for bouquets, 12 - 2 = 10 for cakes.
    EXPECT_TRUE(inStall(goods.count - goods.perPage));

    press(play, kBack);
    press(play, goods.thumbnail);
    EXPECT_TRUE(inStall(1));
    EXPECT_EQ(play.find(kPrevious).value().opacity, 150);
    press(play, kBack);
  }
}

TEST(CakeAndBouquet, OnlyTheLastPickOfEachStallCounts) {
  Playthrough play({.scene = "Cake_Bouque_Selection"});
  play.skipIntroduction();
  const int cake = findOffer(play, kCakes);
  // An odd cake shares its page with the even one after it, 7 with 8, so the neighbour can be
  // pressed without paging.
  const std::string neighbour = kCakes.picture(cake % 2 == 0 ? cake - 1 : cake + 1);
  press(play, kCakes.picture(cake));
  EXPECT_TRUE(play.shows("Tick.png"));
  press(play, neighbour);
  // Pressing the same wrong cake again makes no second sound.
  press(play, neighbour);
  EXPECT_FALSE(play.shows("Tick.png"));
  EXPECT_EQ(play.traced("sound wrong put.mp3"), 1);

  press(play, kBack);
  press(play, kBouquets.picture(findOffer(play, kBouquets)));
  // The bouquet is right, but the wrong cake is still the last pick of its stall.
  EXPECT_EQ(play.traced("beautiful combo"), 0);

  press(play, kBack);
  press(play, kCakes.picture(findOffer(play, kCakes)));
  // Both picks were right a moment ago, so this wrong one comes too late to undo the tick.
  press(play, neighbour);
  EXPECT_TRUE(play.shows("Tick.png"));
  play.expectCompletion(3);
}

}  // namespace
}  // namespace kh
