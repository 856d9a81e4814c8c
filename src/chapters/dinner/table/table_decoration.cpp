/*
 * Lets the player dress a table by category: a tab opens a row of choices, and a choice is stored
 * in the game state, ticked on its tab and shown on the table at once. `selectedCategory_` links
 * the two halves, as it tells `choose` and `layTable` what the pressed button stands for. When
 * each category has been chosen at least once, the next button is animated and a burst follows,
 * though the button can be pressed earlier.
 */
#include "chapters/dinner/table/table_decoration.h"

#include "chapters/common/marks.h"
#include "chapters/common/praise.h"

namespace kh {
namespace {

constexpr std::string_view kIdles[] = {"Idle_EB", "Idle", "Right", "Left", "Up"};

constexpr TabRow::Look kTabs{.pictures = "Ph17_TD_PanleItem_%d.png",
                             .first = {137, 271},
                             .overlap = 0,
                             .grey = kDarkGreyed,
                             .tintSeconds = 0.4f};
constexpr float kButtonY = 175;
constexpr float kCandleButtonY = 190;
constexpr Vec2 kButtons[] = {
    {127, kButtonY}, {274, kButtonY}, {425, kButtonY}, {579, kButtonY}, {729, kButtonY}};

// `tableItems_` is filled in this order and indexed by category, so the first four rows must
// follow the category values. The second plate row must stay last, because `layTable` reaches it
// through `back()`.
constexpr struct {
  TableCategory category;
  Vec2 position;
  int z;
} kTableItems[] = {{kTablecloth, {523, 233}, 1},
                   {kFlowerPot, {538, 515}, 4},
                   {kCandles, {510, 431}, 10},
                   {kPlates, {740, 429}, 13},
                   {kPlates, {297, 428}, 14}};

constexpr std::string_view kChair = "Ph17_TD_TabelExtraObject_12.png";
// The last value of each row fills a gap left by the z values of `kTableItems`: together the two
// tables use 1 to 16 once each. Moving one item in depth therefore means checking both.
constexpr TableObject kObjects[] = {{1, {599, 279}, 2},   {2, {514, 394}, 3},  {3, {390, 439}, 5},
                                    {4, {653, 439}, 6},   {5, {385, 448}, 7},  {6, {662, 448}, 8},
                                    {7, {595, 451}, 9},   {8, {420, 421}, 11}, {9, {596, 394}, 12},
                                    {10, {252, 375}, 15}, {11, {807, 381}, 16}};

// Indexed by category, so the order must match the category values.
constexpr std::string_view kPrompts[] = {"Choose a nice tablecloth.mp3", "Select a beautiful flower pot.mp3",
                                         "Choose some romantic candles.mp3", "Select some good plates.mp3"};
constexpr Praise kPraises[] = {{"Lipsing_2", "Wow...Nice choice.mp3"},
                               {"Lipsing_2", "Hmm...It's beautiful.mp3"},
                               {"Lipsing_2", "Wonderful!!.mp3"}};

}  // namespace

Phase17_TableDecoration::Phase17_TableDecoration()
    : DinnerScene({.chapter = kChapter,
                   .screenName = "Kindleheart : Phase17_TableDecoration",
                   .tapSound = kSoftTapSound},
                  kDiningRoom),
      particles_(add<ParticleSetup>(100)),
      secondParticles_(add<ParticleSetup>(100)),
      hint_(add<HintAnimation>(100)),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      next_(createSprite(*this, "Setting_Next.png", topRight(), 100)),
      girl_(addHostess(35, kIdles)),
      decorationPanel_(add<Layer>(10)),
      categoryTabs_(decorationPanel_, kTabs),
      choiceButtons_(decorationPanel_, "Ph17_TD_PanelItem_{}_{}.png", kButtons),
      flameSets_(*this, {}) {
  // Choice 0 is also what `Create_PlayArea` puts on the table, so the stored choices and the
  // picture agree from the start.
  std::fill_n(game.SelectedTableDecorationItem.begin(), 6, 0);
  addSettingPanel(100);
  Create_PlayArea();
  introduce();
}

void Phase17_TableDecoration::Create_PlayArea() {
  girl_.setVisible(false);
  decorationPanel_.setPosition({0, -100});
  createSprite(decorationPanel_, "Ph17_TDpenal.png", {428, 174}, -1);
  choiceButtons_.show(kTablecloth, 0);

  createSprite(*this, kChair, {188, 348});
  createSprite(*this, kChair, {853, 349}).setFlippedX(true);
  for (const auto& [category, position, z] : kTableItems) {
    tableItems_.push_back(&createSprite(*this, tableItemPicture(category, 0), position, z));
  }
  // Tablecloths are the category open at the start, so their pictures are the first that can be
  // asked for.
  for (int choice = 0; choice < kTableChoices; ++choice) preload(tableItemPicture(kTablecloth, choice));
  addTableObjects(*this, kObjects);
  // Matches candle picture 0, laid just above; later `layTable` changes the flames along with the
  // candles.
  flameSets_.light(0);
}

void Phase17_TableDecoration::ViewStart() {
  girl_.setVisible(true);
  perform(girl_, {"Lipsing_1", "Lipsing_1"});
  audio().playMusic(kMusic);
  hint_.ShowTapHintHand({451, 72}, 180);
  playVoice("Now let's decorate the dining table beautifully.mp3");
}

bool Phase17_TableDecoration::onTouchesBegan(Vec2 point) {
  // Tested first, so a touch it takes does not also reach a button.
  if (pauseHotSpot_.press(point)) return false;
  if (next_.contains(point)) {
    leaveBy(next_, girl_, "Phase17_FoodView");
    return false;
  }
  if (const auto category = categoryTabs_.press(touch())) {
    openCategory(*category);
  } else if (const auto choice = choiceButtons_.press(touch())) {
    choose(*choice);
  } else {
    // A touch that hits nothing leaves the hint showing and sets no lock.
    return true;
  }
  hint_.HideHint();
  Touch_Method(0.5f);
  return true;
}

void Phase17_TableDecoration::openCategory(int category) {
  selectedCategory_ = category;
  // Passes on the stored choice, so a category opened again starts from what was last taken there.
  choiceButtons_.show(category, game.SelectedTableDecorationItem[category]);
  choiceButtons_.setY(category == kCandles ? kCandleButtonY : kButtonY);
  PanelVocal();
}

void Phase17_TableDecoration::choose(int choice) {
  game.SelectedTableDecorationItem[selectedCategory_] = choice;
  // A stored 0 cannot tell an untouched category from one set back to 0, so a separate bit records
  // the choosing. Taking 2 and then 0 still counts.
  categoryChosen_.set(selectedCategory_);
  categoryTabs_.setTicked(selectedCategory_, true);
  layTable(choice);
  // Choices can go on changing after the set is full; the flag keeps this to the first time.
  if (categoryChosen_.all() && !decorationComplete_) {
    decorationComplete_ = true;
    ScaleInOutEffect(next_);
    // If plates complete the set, `layTable` has just used these same particles at the left plate;
    // this burst follows half a second later.
    after(0.5f, [this] { secondParticles_.ResetParticle(Burst::ToolComplete, winCentre()); });
  }
  playAppriciation();
}

void Phase17_TableDecoration::layTable(int choice) {
  Sprite& item = tableItems_[selectedCategory_]->setPicture(tableItemPicture(selectedCategory_, choice));
  if (selectedCategory_ == kPlates) {
    // One choice dresses both plates, so the left one copies the picture just given to the right
    // one. Its burst needs the second particle setup because the first goes off at the right plate
    // in the same call.
    const Sprite& leftPlate = tableItems_.back()->setPicture(item.picture());
    secondParticles_.ResetParticle(Burst::ToolComplete, leftPlate.position());
  }
  // For the tablecloth the burst is raised from y 233 to 313; for the other items it is at the
  // item's own position.
  particles_.ResetParticle(Burst::ToolComplete,
                           item.position() + Vec2(0, selectedCategory_ == kTablecloth ? 80 : 0));
  if (selectedCategory_ == kCandles) flameSets_.light(choice);
}

void Phase17_TableDecoration::PanelVocal() {
  perform(girl_, {"Lipsing_1"});
  playVoice(kPrompts[selectedCategory_]);
}

void Phase17_TableDecoration::playAppriciation() { praiseNowAndThen(girl_, kPraises); }

}  // namespace kh
