/*
 * Sets up the make-up chapter and passes the choices on to the close-up girl, who keeps them
 * herself. Ten categories share one sub panel, each with a row laid out for its kind of item. A
 * category number is turned into a layer by layerOf before the girl is asked anything, because the
 * two enums are ordered differently. Her answer to ChangeItem decides whether the slot is marked
 * and whether the choice is admired.
 */
#include "chapters/beauty/makeup/makeup_view.h"

#include <fmt/core.h>

#include "chapters/beauty/models/makeup_character.h"
#include "engine/storage/files.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr Vec2 kMainPlaces[] = {{112, 554}, {112, 404}, {112, 254}};
constexpr Vec2 kFivePlaces[] = {{222, 623}, {222, 523}, {222, 423}, {222, 323}, {222, 223}};
constexpr Vec2 kThreePlaces[] = {{222, 583}, {222, 423}, {222, 263}};
// One place for each of the ten hairstyles instead of one for each slot of a page; at three a page
// they make pages of 3, 3, 3 and 1.
constexpr Vec2 kHairPlaces[] = {{224, 590}, {220, 406}, {218, 269}, {210, 595}, {220, 405},
                                {225, 249}, {221, 580}, {221, 418}, {224, 252}, {227, 581}};

constexpr PagedPanel::Layout kCosmetics{
    .places = kFivePlaces, .perPage = 5, .mostItems = 20, .hasArrows = false};
constexpr PagedPanel::Layout kJewellery{.places = kThreePlaces, .perPage = 3, .mostItems = 20};
constexpr PagedPanel::Layout kHairstyles{
    .places = kHairPlaces, .perPage = 3, .mostItems = std::size(kHairPlaces)};

struct Category {
  PagedPanel::Layout layout;
  std::string_view prompt;
  std::string_view praise;
};

// By MakeupCategory.
constexpr Category kCategories[] = {
    {kCosmetics, "Choose a nice blush.mp3", "It's a nice blush.mp3"},
    {kCosmetics, "Choose eyeshadow.mp3", "It's a stylish eyeshadow.mp3"},
    {kHairstyles, "Make a nice hairstyle.mp3", "Nice Hairstyle.mp3"},
    {kCosmetics, "Select the shade of lips .mp3", {}},
    {kCosmetics, "Give shape to eyebrows.mp3", "Cool eyebrows!!.mp3"},
    {kCosmetics, "Choose eyelash.mp3", "Cool eyebrows!!I like this eyelash.mp3"},
    {kCosmetics, "Select eyeliner .mp3", "Good Eyeliner.mp3"},
    {kCosmetics, "Choose eye lens.mp3", "I love this eye lens.mp3"},
    {kJewellery, "Select a beautiful earrings.mp3", "Beautiful earrings!!.mp3"},
    {kJewellery, "Choose a beautiful neckless.mp3", "Beautiful necklace!!.mp3"},
};
constexpr int kCategoryCount = std::size(kCategories);

// Category 0 is Blush while layer 0 is EyeLens, so a plain cast between the enums would change the
// wrong picture.
MakeupLayer layerOf(int category) { return kLayerOfCategory.at(static_cast<std::size_t>(category)); }

}  // namespace

MakeupView::MakeupView()
    : StylingScene({.traits = {.chapter = 7, .screenName = "Glimmerfen : MakeupView"},
                    .categories = kCategoryCount,
                    .mainPanel = {.tray = {"CommonPanel1.png", {105, 409}},
                                  .next = {"CommonDOWN.png", {109, 136}},
                                  .back = {"CommonUP.png", {109, 684}}},
                    .subPanel = {.tray = {"CommonPanel2.png", {223, 427}},
                                 .next = {"CommonDOWN.png", {222, 135}},
                                 .back = {"CommonUP.png", {222, 723}}},
                    .doneButton = {810 + sideMargin(), winSize().height - 60},
                    .completion = {10000, 222}}),
      girl_(*game.FullCharacter) {
  createBackground(*this, "Makeup_Bg_IpadNew.jpg");
  createMainPanel();
  createSubPanel();
  // createSubPanel has already asked the girl for her choices; she holds them outside any scene,
  // so she must exist before this view is built.
  attach(game.FullCharacter);
  // The pointer is copied, so the blinking stays with this girl even if game.FullCharacter is
  // later given another.
  startBlinking([girl = game.FullCharacter](bool closed) { girl->setEyesClosed(closed); });
  addSettingPanel(3).menuButton().setX(220 - sideMargin());
  introduce({10000, 22233});
}

void MakeupView::createMainPanel() {
  mainPanel_.setPosition({-20 - sideMargin(), 20});
  mainPanel_.addRow({.places = kMainPlaces, .perPage = 3, .mostItems = kCategoryCount},
                    [](int item) { return fmt::format("Makeup_MainThumb_1_{}.png", item); });
  mainPanel_.showRow(0);
  hint_.ShowTapHintHand(kMainPlaces[0] + Vec2(-20 - sideMargin(), 30), 0, 1);
}

void MakeupView::createSubPanel() {
  // Waits out to the right until ShowSubPanel slides it in for the first opened category.
  subPanel_.setPosition({1300, 4});
  for (int category = 0; category < kCategoryCount; ++category) {
    subPanel_.addRow(kCategories[category].layout, [category](int item) {
      return fmt::format("MakeupSubThumb_{}_{}_{}.png", game.SelectedCharacter, category + 1, item);
    });
    // Item 4 marks slot 3. kPlain and kNothing give -1 and -2, neither of which is a slot.
    subPanel_.mark(category, girl_.getMaintainItem(layerOf(category)) - 1);
  }
  ResetPanel(0);
}

void MakeupView::ViewStart() {
  beginStyling("8.makeup music.mp3", "Please help to make some glamorous choices for makeup.mp3", 0.5f);
  preloadHairstyles();
}

void MakeupView::preloadHairstyles() {
  for (int n = 1; n <= kHairstyles.mostItems; ++n) {
    const std::string picture = MakeupCharacter::itemPicture(MakeupLayer::Hairstyle, n);
    // mostItems is only an upper limit, and the names depend on the selected character, so a
    // number may have no picture.
    if (files().exists(picture)) preload(picture);
  }
}

void MakeupView::ResetPanel(int category) {
  subPanel_.showRow(category);
  prompt(kCategories[category].prompt);
}

void MakeupView::ShowSubPanel() {
  subPanel_.slide(backInOut(moveTo(0.3f, {717 + sideMargin(), 4})));
  subPanel_.ripple();
}

void MakeupView::HideSubPanel() { subPanel_.slide(backInOut(moveBy(0.5f, {sideMargin() + 1200, 0}))); }

void MakeupView::choose(int category, int slot) {
  const MakeupLayer layer = layerOf(category);
  // A hairstyle can be changed but not taken off. ChangeItem would still return true for the one
  // she wears, which below would be read as taken off and clear its mark.
  if (layer == MakeupLayer::Hairstyle && subPanel_.isMarked(slot)) return;

  playChoiceTap();
  TapEffect(subPanel_.thumb(slot));
  // True means the item was on before the tap. It has then been removed, or for a layer such as
  // Lips replaced by the plain picture.
  const bool takenOff = girl_.ChangeItem(layer, slot + 1);
  subPanel_.mark(category, takenOff ? PagedPanel::kNoSlot : slot);
  // Lips have an empty praise, so admire only sparkles for them.
  if (!takenOff) admire(girl_.positionOf(layer), kCategories[category].praise, 0.3f);
  if (use(category)) reward();
}

void MakeupView::reward() {
  // The burst waits 0.3 seconds, while the button and the voice start at once.
  after(0.3f, [this] { celebrate(); });
  ScaleInOutEffect(done_);
  SettingPanel::PlayVocallll("Excellent Make up.mp3");
}

}  // namespace kh
