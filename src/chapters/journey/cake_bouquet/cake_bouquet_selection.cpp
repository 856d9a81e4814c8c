/*
 * Offers a bouquet and a cake from two stalls, and shows the pair to find, drawn at random, on a
 * board. A thumbnail opens its stall and hides both thumbnails; the back button undoes this. A tap
 * goes to the buttons and then to the stalls, and a new pick leads to the test whether both match
 * the board. The stalls remember their picks while closed, so the two can be made in either order.
 */
#include "chapters/journey/cake_bouquet/cake_bouquet_selection.h"

#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr int kOverlayZ = 10000;
constexpr int kStallZ = 1;

constexpr std::string_view kIdle[] = {"Idle",    "Idle_EB", "Popup_Random_1", "Idle_EB", "Idle",
                                      "Idle_EB", "Idle",    "Popup_Random_2", "Idle"};

constexpr Vec2 kVases[] = {{438, 285}, {622, 285}, {805, 285}};
// Item n stands at entry n - 1. Nine bouquets on three vases make three pages, so the fourth, at x
// 445, is back at the first vase.
constexpr Vec2 kBouquets[] = {{455, 266}, {635, 266}, {810, 266}, {445, 266}, {632, 266},
                              {810, 266}, {445, 266}, {625, 266}, {805, 266}};
constexpr Stall::Layout kBouquetStall{.itemPicture = "Bouque_Selection_Item%d.png",
                                      .items = kBouquets,
                                      .stands = kVases,
                                      .standPicture = "Bouque_Stand1.png",
                                      .standFrontPicture = "Bouque_Stand2.png"};

constexpr Vec2 kCakeStands[] = {{515, 260}, {765, 260}};
constexpr Vec2 kLeft{508, 280};
constexpr Vec2 kRight{760, 280};
// Twelve cakes on two stands make six pages, with odd numbers on the left and even ones on the
// right.
constexpr Vec2 kCakes[] = {kLeft, kRight, kLeft, kRight, kLeft, kRight,
                           kLeft, kRight, kLeft, kRight, kLeft, kRight};
constexpr Stall::Layout kCakeStall{.itemPicture = "Cake_Selection_Item%d.png",
                                   .items = kCakes,
                                   .stands = kCakeStands,
                                   .standPicture = "Cake_Stand.png"};

}  // namespace

// particles_ has to be declared, and so initialised, before the stalls, which are given a
// reference to it.
Cake_Bouque_Selection::Cake_Bouque_Selection()
    : ChapterScene({.chapter = 10, .screenName = "Kindleheart : Cake_Bouque_Selection"}),
      particles_(add<ParticleSetup>(kOverlayZ)),
      hint_(add<HintAnimation>(kOverlayZ)),
      background_(createBackground(*this, "Cake_Bouque_Selection_BG.png")),
      bouquetThumbnail_(createSprite(*this, "Cake_Bouque_MainThumb1.png", {500, 370})),
      cakeThumbnail_(createSprite(*this, "Cake_Bouque_MainThumb2.png", {745, 350})),
      backButton_(createSprite(*this, "Cake_Bouque_Selection_BackMain.png", {315, 600})),
      bouquets_(add<Stall>(kStallZ, kBouquetStall, particles_)),
      cakes_(add<Stall>(kStallZ, kCakeStall, particles_)),
      albert_(addAlbert(*this, {160, -373}, 11)) {
  addSettingPanel(kOverlayZ);
  backButton_.setVisible(false);
  ScaleInOutEffect(backButton_);

  // The numbers count from 1 and go straight into file names: offer 4 shows
  // Bouque_Selection_Item4.png and Cake_Combo_4.png. A cake added to the stall needs a combo
  // picture too.
  const int comboBouquet = bouquets_.offer();
  const int comboCake = cakes_.offer();
  createSprite(*this, "Cake_Bouque_Combo_Back.png", {615, 685});
  createSprite(*this, getFormatedString(kBouquetStall.itemPicture, comboBouquet), {510, 680}).setScale(0.4f);
  createSprite(*this, getFormatedString("Cake_Combo_%d.png", comboCake), {710, 685}).setScale(0.85f);

  looping(albert_, "Idle_EB").setScale({-1.3f, 1.3f}).setVisible(false);
  RandomAnimation(albert_, kIdle);
  introduce();
}

void Cake_Bouque_Selection::ViewStart() {
  albert_.setVisible(true);
  audio().playMusic("3.room decoration.mp3");
  hint_.BlinkHint(bouquetThumbnail_.position() + Vec2(30, 0));
  SettingPanel::PlayVocallll("you need to select as per the combo offer.mp3");
}

// The buttons change the view 0.2 s later, so one tap can't both open a stall and pick from it. A
// closed stall refuses the tap, so both may be asked.
bool Cake_Bouque_Selection::onTouchesBegan(Vec2 point) {
  if (pressThumbnail(bouquetThumbnail_, bouquets_, point) || pressThumbnail(cakeThumbnail_, cakes_, point)) {
    hint_.HideHint();
    playCategoryTap();
  }
  if (press(backButton_, point, [this] { showMainthumb(); })) TapSound();
  if (bouquets_.tap(touch()) || cakes_.tap(touch())) checkViewComplete();
  return true;
}

bool Cake_Bouque_Selection::press(Sprite& button, Vec2 point, std::function<void()> then) {
  if (!button.isVisible() || !button.contains(point)) return false;
  pulseTapped(button);
  scheduleOnce("changeView", 0.2f, std::move(then));
  TouchMethod(0.5f);
  return true;
}

bool Cake_Bouque_Selection::pressThumbnail(Sprite& thumbnail, Stall& stall, Vec2 point) {
  if (!press(thumbnail, point, [this] { changeSelection(); })) return false;
  selectedPanel_ = &stall;
  return true;
}

void Cake_Bouque_Selection::changeSelection() {
  showThumbnails(false);
  selectedPanel_->open();
}

void Cake_Bouque_Selection::showMainthumb() {
  showThumbnails(true);
  bouquets_.close();
  cakes_.close();
}

void Cake_Bouque_Selection::showThumbnails(bool shown) {
  bouquetThumbnail_.setVisible(shown);
  cakeThumbnail_.setVisible(shown);
  backButton_.setVisible(!shown);
}

// A pick replaces the stall's earlier one, so a right bouquet swapped for a wrong one no longer
// counts when the cake is right.
void Cake_Bouque_Selection::checkViewComplete() {
  const bool bouquetRight = bouquets_.isOfferPicked();
  const bool cakeRight = cakes_.isOfferPicked();
  if (!bouquetRight || !cakeRight) return;
  SettingPanel::PlayVocallll("Wow...It's a beautiful combo.mp3");
  albert_.clearTracks();
  perform(albert_, {"Normal_Lipsing", "Popup_Lipsing_2"});
  // Otherwise a tap within the next 3.4 s could pick again and complete the chapter twice.
  DisableTouch();
  background_.after(3.4f, [this] {
    albert_.setVisible(false);
    particles_.ResetParticle(Burst::ChapterComplete);
    complete();
  });
}

}  // namespace kh
