/*
 * Runs the menu: a touch is tried on the next button, the course tabs, the arrows and the dishes,
 * in that order. A dish that is taken flies to its plate as a temporary sprite, and only on
 * landing does it change the plate and get stored as the choice. Once all four courses hold
 * something other than dish 0, the scene celebrates, but the next button works before that too.
 */
#include "chapters/dinner/menu/food_view.h"

#include "chapters/common/marks.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "frontend/flourishes.h"

namespace kh {
namespace {

constexpr std::string_view kIdles[] = {"Idle_EB", "Idle", "Happy", "Right", "Left", "Up"};

constexpr TabRow::Look kTabs{.pictures = "Ph17_FV_MainThumb_%d.png",
                             .first = {126.12, 164.18},
                             .overlap = 3,
                             .grey = kGreyed,
                             .tintSeconds = 0};
constexpr Vec2 kPlatePositions[] = {{123.43, 398.05}, {317.11, 396.05}, {487.83, 402.04}, {652.56, 416.02}};
// A little longer than the 0.45-second flight in `serve`, so a dish has landed before the lock
// runs out.
constexpr float kLockSeconds = 0.5f;
constexpr float kBusySeconds = 5;

constexpr std::string_view kPrompts[] = {"Select a tasty starter.mp3", "Choose a delicious main course.mp3",
                                         "Select a yummy dessert.mp3", "Select a drink.mp3"};
constexpr std::string_view kPraises[] = {"FAVORITE .mp3", "TASTY.mp3", "LOVE IT.mp3", "DELICIOUS.mp3",
                                         "YUMMY.mp3"};
constexpr std::string_view kIdleCalls[] = {"Hey come back where are you.mp3", "Hey come back.mp3",
                                           "Hey where are you.mp3",
                                           "Hey, the preparations are incomplete, where are you_.mp3",
                                           "The table should look amazing but where are you_.mp3"};

// Dish 0 is on each plate from the start, so it does not count as a choice.
bool isChoice(int dish) { return dish != 0; }

// Reads the courses as one run of values beginning at the starter, so `chosenDish` must return
// references to neighbouring elements with `kStarter` first.
bool isMenuComplete() { return std::ranges::all_of(std::span(&chosenDish(kStarter), kCourses), isChoice); }

}  // namespace

Phase17_FoodView::Phase17_FoodView()
    : DinnerScene({.chapter = kNone,
                   .screenName = "Duskwhistle : Phase17_FoodView",
                   .squeeze = Squeeze::AlongLongerSide},
                  {"P11_Cooking_BG.png", {494.03, 658.55}}),
      girl_(addHostess(5, kIdles)),
      menuPanel_(createSprite(*this, "Ph17_FoodPanel.png", {402.18, 76.34})),
      courseTabs_(menuPanel_, kTabs),
      dishes_(menuPanel_),
      next_(createSprite(*this, "Setting_Next.png", topRight())) {
  audio().playMusic(kMusic);
  for (int course = 0; course < kCourses; ++course) {
    // Clears what an earlier visit left, so that the stored choice, the plate and the grey button
    // in `DishPages` all start at dish 0.
    chosenDish(course) = 0;
    plates_[course] = &createSprite(*this, dishPicture(course, 0), kPlatePositions[course]);
  }
  addSettingPanel(0);
  squeeze();
  startPlaySoon();
}

void Phase17_FoodView::ViewStart() {
  game.TagVocal = audio().playEffect("Excellent Work!! Now, help me to fix the dinner menu for us.mp3");
}

void Phase17_FoodView::Idle_Vocal() { audio().replaceEffect(idleVoice_, randomOf(kIdleCalls)); }

bool Phase17_FoodView::onTouchesBegan(Vec2 point) {
  // Comes before every test, so even a touch that hits nothing cuts the idle call.
  audio().stopEffect(idleVoice_);
  if (next_.contains(point)) {
    goToDinner();
  } else if (const auto course = courseTabs_.press(touch())) {
    openCourse(*course);
    return false;
  } else if (dishes_.pressArrow(touch())) {
    TouchMethod(kLockSeconds);
  } else if (const auto dish = dishes_.pressDish(touch())) {
    serve(*dish, point);
  }
  return true;
}

void Phase17_FoodView::goToDinner() {
  quieten(girl_);
  TapButtonSound();
  TapEffect(next_);
  input().setEnabled(false);
  openAfter(0.6f, "Phase17_FoodEatingView");
}

void Phase17_FoodView::openCourse(int course) {
  // Set before `PanelVocal`, which picks its prompt by this value.
  selectedCategory_ = course;
  dishes_.ChangePanel(course);
  TouchMethod(kLockSeconds);
  PanelVocal();
}

void Phase17_FoodView::serve(int dish, Vec2 from) {
  // The flight carries its own copy of the course, so the dish lands on the right plate whatever
  // tab is open by then.
  const int course = selectedCategory_;
  TouchMethod(kLockSeconds);
  // Taking dish 0 again removes the tick, since it does not count as a choice.
  courseTabs_.setTicked(course, isChoice(dish));
  // `land` runs before `removeSelf`, so the plate already shows the dish when the flying copy
  // disappears.
  createSprite(*this, dishPicture(course, dish), from)
      .run(sequence(
          moveTo(0.45f, kPlatePositions[course]), [=, this] { land(course, dish); }, removeSelf()));
}

void Phase17_FoodView::land(int course, int dish) {
  plates_[course]->setPicture(dishPicture(course, dish));
  addSparkles(*this, kPlatePositions[course], 0);
  audio().playEffect(getFormatedString("tap sparkle %d.mp3", randomBelow(4) + 1));
  playAppriciation();
  // Stored before the completeness test, which has to see this dish. With dishes 3, 1, 0 and 2 the
  // menu is still open; a dessert other than 0 completes it.
  chosenDish(course) = dish;
  if (isMenuComplete() && !celebrated_) celebrate();
}

void Phase17_FoodView::celebrate() {
  // Dishes can still be changed afterwards, and this flag keeps a second complete menu from
  // starting the confetti and another endless pulse.
  celebrated_ = true;
  throwConfetti(0);
  next_.run(forever(pulse(0.2f, 1.1f)));
  perform(girl_, {"Lipsing_2", "Lipsing_2"});
  playVoice("Wow!! Those choices are perfect for the dinner. I loved it. Thank you so much.mp3");
}

void Phase17_FoodView::PanelVocal() {
  // Set even while praise is playing: a prompt does not wait for praise, but praise waits for a
  // prompt.
  vocalBusy_ = true;
  scheduleOnce("resetVocalTag", kBusySeconds, [this] { vocalBusy_ = false; });
  perform(girl_, {"Lipsing_1"});
  playVoice(kPrompts[selectedCategory_]);
}

void Phase17_FoodView::playAppriciation() {
  // After a tab opened at 0 seconds, a dish landing at 3 seconds gets no praise, while one landing
  // at 6 seconds does. Skipped praise is dropped, not saved for later.
  if (praiseBusy_ || vocalBusy_) return;
  praiseBusy_ = true;
  scheduleOnce("resetAppriciationTag", kBusySeconds, [this] { praiseBusy_ = false; });
  perform(girl_, {"Lipsing_1"});
  playVoice(randomOf(kPraises));
}

}  // namespace kh
