/*
 * Sets up the dress-up chapter and carries each tap over to the full-length girl. The constructor
 * builds the panels, starts the blinking and has the girl take on the make-up chosen earlier. A
 * choice goes from the tapped slot to the character, which shows it and records it in
 * game.DressupMainTain; createSubPanel reads that record to mark what is worn. Slots count from 0
 * and items from 1, so 0 in the record means nothing is worn.
 */
#include "chapters/beauty/dressup/dressup_view.h"

#include <fmt/core.h>

#include "chapters/beauty/models/dressup_character.h"
#include "chapters/common/bedroom_backdrop.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr Vec2 kMainPlaces[] = {{76, 597}, {76, 433}, {76, 269}, {76, 105}};
constexpr Vec2 kSubPlaces[] = {{225, 591}, {225, 435}, {225, 279}};
constexpr std::string_view kArrow = "Dressup_Previous.png";
constexpr float kOutOfSight = -500;

struct Category {
  std::string_view prompt;
  std::string_view praise;
};

// By DressupCategory.
constexpr Category kCategories[] = {
    {"Select a beautiful dress.mp3", "Classic choice!!.mp3"},
    {"Choose a pair of lovely shoes.mp3", "Hmm...Looking Fancy!!.mp3"},
    {"Select a cool hand bracelet.mp3", "It's looking so good.mp3"},
};
constexpr int kCategoryCount = std::size(kCategories);

}  // namespace

DressupView::DressupView()
    : StylingScene({.traits = {.chapter = 8, .screenName = "Glimmerfen : DressupView"},
                    .categories = kCategoryCount,
                    .mainPanel = {.tray = {"Dressup_MainPanel.png", {78, 442}},
                                  .next = {kArrow, {70, 168}, 180},
                                  .back = {kArrow, {70, 719}}},
                    .subPanel = {.tray = {"Dressup_SubPanel.png", {224, 440}},
                                 .next = {kArrow, {223, 162}, 180},
                                 .back = {kArrow, {226, 716}}},
                    .doneButton = topRight(),
                    .completion = {100000, 222}}),
      girl_(attach(game.DressCharacter, 1)) {
  addBedroomBackdrop(*this);
  addSettingPanel(100).menuButton().setX(350 - sideMargin());
  createMainPanel();
  createSubPanel();
  startBlinking([girl = game.DressCharacter](bool closed) { girl->setEyesClosed(closed); });
  girl_.MaintainMakeup();
  introduce({10000, 22233});
}

void DressupView::createMainPanel() {
  // One page holds four thumbs and there are three categories, so no arrows are needed.
  mainPanel_.addRow({.places = kMainPlaces, .perPage = 4, .mostItems = kCategoryCount, .hasArrows = false},
                    [](int item) { return fmt::format("Dressup_MainPanelThumb_{}.png", item); });
  mainPanel_.showRow(0);
  ShowMainPanel();
  // The panel comes to rest sideMargin() to the left, so the hand is moved by as much: with a
  // margin of 40 it points at {31, 607}.
  hint_.ShowTapHintHand(kMainPlaces[0] + Vec2(-5 - sideMargin(), 10), 0, 1);
}

void DressupView::createSubPanel() {
  HideSubPanel();
  for (int category = 0; category < kCategoryCount; ++category) {
    subPanel_.addRow({.places = kSubPlaces, .perPage = 3, .mostItems = 7}, [category](int item) {
      return fmt::format("Dressup_SubPanelThumb_{}_{}.png", category + 1, item);
    });
    // A recorded item 3 marks slot 2, and a recorded 0 gives -1, which is no slot.
    subPanel_.mark(category, game.DressupMainTain.at(static_cast<std::size_t>(category)) - 1);
  }
  ResetPanel(0);
}

void DressupView::StartView() {
  beginStyling("7.spa and dressup music.mp3",
               "So help me to select some beautiful outfit and ornaments for me.mp3", 1);
}

void DressupView::ResetPanel(int category) {
  subPanel_.showRow(category);
  // A category that has been used opens without its prompt.
  if (!isUsed(category)) prompt(kCategories[category].prompt);
}

void DressupView::ShowMainPanel() { mainPanel_.slide(backInOut(moveTo(0.5f, {-sideMargin(), 0}))); }
void DressupView::HideMainPanel() {
  mainPanel_.slide(backInOut(moveTo(0.5f, {kOutOfSight - sideMargin(), 0})));
}
void DressupView::ShowSubPanel() { subPanel_.slide(moveTo(0.3f, {-sideMargin(), 0})); }
// Moves by a distance, where ShowSubPanel moves to a fixed place and so brings the panel back from
// wherever it was left.
void DressupView::HideSubPanel() { subPanel_.slide(moveBy(0.3f, {kOutOfSight - sideMargin(), 0})); }

void DressupView::choose(int category, int slot) {
  const auto kind = static_cast<DressupCategory>(category);
  // Has to be read before the mark changes below: a tap on the marked slot takes the item off, a
  // tap on another replaces it.
  const bool putOn = !subPanel_.isMarked(slot);
  TapSound();
  TapEffect(subPanel_.thumb(slot));
  subPanel_.mark(category, putOn ? slot : PagedPanel::kNoSlot);
  playChoiceTap();
  girl_.ChangeItem(kind, slot + 1, putOn);
  if (putOn) admire(girl_.positionOf(kind), kCategories[category].praise, 0.2f);
  // Taking an item off counts as using the category too, which matters when the item was already
  // marked as the chapter opened.
  if (use(category)) reward();
}

void DressupView::reward() {
  after(0.3f, [this] {
    ScaleInOutEffect(done_);
    celebrate();
  });
  SettingPanel::PlayVocallll("Excellent Selection.mp3", 0.3f);
}

}  // namespace kh
