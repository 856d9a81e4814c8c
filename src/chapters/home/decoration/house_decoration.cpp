/*
 * Runs a decorating loop: a touch opens a category, choices in it are tried one after another, and
 * the back button returns to the categories. category_ remembers which category the choice tray
 * stands for, so openCategory sets it before choose can use it. Progress is read from the game
 * state through chosen(). The scene ends when the player presses done, whether the room is full or
 * not.
 */
#include "chapters/home/decoration/house_decoration.h"

#include <algorithm>
#include <span>

#include "chapters/common/praise.h"
#include "chapters/home/common/maria_at_home.h"

namespace kh {
namespace {

constexpr std::string_view kIdle[] = {"Idle_EB", "Idle", "Right", "Left", "Up"};

// Indexed by category, so the order must match the numbered thumbnails.
constexpr std::string_view kCategoryVoices[kHouseDecorationCategories] = {
    "Select the decorations of balloons.mp3", "Choose a lovely heart strips.mp3",
    "Put a cute cushion on the bed.mp3",      "Select a design of love.mp3",
    "Put some presents of your choice.mp3",   "Choose beautiful hanging objects.mp3"};

constexpr Praise kPraises[] = {{"Excellent", "beautiful.mp3"},
                               {"Lipsing_1", "lovely decorations.mp3"},
                               {"Lipsing_1", "that's a cute one.mp3"},
                               {"Love_Is_Every_Where", "love is everywhere.mp3"}};

constexpr Vec2 kAmongTheBalloons{543, 190};

std::span<int> chosen() {
  // A view and not a copy: writing through it changes the game state.
  return std::span(game.selectedSubPanelHouseDecoration).first(kHouseDecorationCategories);
}

bool isAllChosen() { return std::ranges::count(chosen(), kNoDecoration) == 0; }

}  // namespace

Phase3_HouseDecoration::Phase3_HouseDecoration()
    : ChapterScene(
          {.chapter = 5, .screenName = "Kindleheart : Phase3_HouseDecoration", .tapSound = kSoftTapSound}),
      particles_(add<ParticleSetup>(100)),
      hint_(add<HintAnimation>(100)),
      room_(*this),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      done_(createSprite(*this, "Setting_Done.png", topRight(), 50)),
      maria_(addMariaAtHome(*this, {894, 3}, 5)),
      categories_(add<CategoryPanel>(10)),
      choices_(add<ChoicePanel>(10)) {
  // Without this, a full set left from an earlier visit would keep isAllChosen true, and the
  // celebration would not come.
  std::ranges::fill(chosen(), kNoDecoration);
  addSettingPanel(100).menuButton().setPosition({260 - game.I5_Width, winSize().height - 60});
  perform(maria_, {"Idle"});
  RandomAnimation(maria_, kIdle);
  balloons_ = &BallonCreate::addTo(*this);
  introduce();
}

void Phase3_HouseDecoration::ViewStart() {
  maria_.setVisible(true);
  audio().playMusic("3.room decoration.mp3");
  PlayVocal_R("Please help me to decorate my bedroom.mp3", 1);
  after(1, [this] { perform(maria_, {"Pointing_House_Decoration"}); });
  // This is the first category's place, shifted left by I5_Width as the panel is, because the hint
  // belongs to the scene and not to the panel.
  hint_.ShowTapHintHand({77 - game.I5_Width, 601}, 0, 1);
}

bool Phase3_HouseDecoration::onTouchesBegan(Vec2 point) {
  if (done_.contains(point)) {
    finish();
    return false;
  }
  if (pauseHotSpot_.press(point)) return false;
  // No flag tells which tray is in. Both are tested for each touch that gets this far, and the one
  // that is away lies 350 further left.
  if (categories_.pressArrow(touch())) {
    Touch_Method(0.5f);
  } else if (const auto category = categories_.pressCategory(touch())) {
    openCategory(*category);
  } else if (choices_.pressBack(touch())) {
    closeCategory();
  } else if (const auto choice = choices_.thumbs().press(touch())) {
    choose(*choice);
  }
  return true;
}

void Phase3_HouseDecoration::openCategory(int category) {
  category_ = category;
  hint_.HideHint();
  // One second covers the 0.85 s that the trays need to change places.
  Touch_Method(1);
  playVoice(kCategoryVoices[category]);
  perform(maria_, {"Lipsing_1"});
  categories_.slideOut();
  // Filled before the tray slides in, so it arrives with the right category.
  choices_.thumbs().show(category, chosen()[category]);
  choices_.slideIn();
}

void Phase3_HouseDecoration::closeCategory() {
  hint_.HideHint();
  Touch_Method(1);
  choices_.slideOut();
  categories_.slideIn();
}

void Phase3_HouseDecoration::choose(int choice) {
  pointAtBackButton();
  Touch_Method(0.4f);
  // Read before decorate, so that the celebration comes with the choice that fills the last gap,
  // and not again when a full room is changed.
  const bool wasAllChosen = isAllChosen();
  const Sprite& item = room_.decorate(category_, choice);
  categories_.tick(category_);
  if (category_ == kBalloonCategory) balloons_->BallonTexture(choice);
  particles_.ResetParticle(Burst::ToolComplete,
                           category_ == kBalloonCategory ? kAmongTheBalloons : item.position());
  if (isAllChosen() && !wasAllChosen) celebrateFullRoom();
  praiseNowAndThen(maria_, kPraises);
}

void Phase3_HouseDecoration::pointAtBackButton() {
  Sprite& back = choices_.backButton();
  // The running pulse serves as the flag that the hint has been given. pressBack ends the pulse,
  // so a later category can start it again.
  if (back.isBusy()) return;
  ScaleInOutEffect(back);
  // The button's position is relative to the panel, which rests at -I5_Width. With an I5_Width of
  // 0 the hand goes to {141, 660}.
  hint_.ShowTapHintHand(back.position() + Vec2(-(game.I5_Width + 15), 5));
}

void Phase3_HouseDecoration::celebrateFullRoom() {
  // A layer of its own, so that it does not take the place of the last choice's burst.
  add<ParticleSetup>(100).ResetParticle(Burst::ChapterComplete, {}, 0.5f);
  ScaleInOutEffect(done_);
}

void Phase3_HouseDecoration::finish() {
  acceptDone(done_);
  // The closing step below is scheduled on the scene, so clearing Maria's schedule does not cancel
  // it.
  maria_.unscheduleAll();
  after(1, [this] {
    maria_.setVisible(false);
    complete();
  });
}

}  // namespace kh
