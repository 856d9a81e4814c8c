/*
 * Runs the dinner, first as a feeding game and then as a conversation. The table is laid from the
 * player's earlier choices, and the Feeding object takes the touches on dishes until both diners
 * have eaten. It then calls startDialogue, which slides in the story panel; from there a press on
 * Next advances `step_` and plays that entry of the table. The last entry turns off touch, sends
 * the panel away and completes the chapter.
 */
#include "chapters/dinner/eating/food_eating_view.h"

#include "runtime/skeletons.h"

namespace kh {
namespace {

using enum Speaker;

constexpr std::string_view kIdlesWhenFed[] = {
    "Idle_Eb",     "Idle",        "Random",       "Random_2",    "Rendom_3",    "Boy_Happy",
    "Girl_Happy",  "Girl_Down",   "Boy_Down",     "B_Lipsing_2", "G_Lipsing_2", "Random",
    "Random_2",    "Rendom_3",    "Boy_Happy",    "Girl_Happy",  "Girl_Down",   "Boy_Down",
    "B_Lipsing_2", "G_Lipsing_2", "Eatting_Girl", "Etting_Boy"};
// Leaves out the two eating animations, which must therefore stay at the end of the list: the
// first 20 of 22 names remain.
constexpr IdleList kIdlesUntilFed = IdleList(kIdlesWhenFed).first(std::size(kIdlesWhenFed) - 2);

// Indexed by the chosen tablecloth and not in the order of the slot names: choice 1 is "Table_3"
// and choice 3 is "Table_2".
constexpr std::string_view kTableclothSlots[] = {"Table", "Table_3", "Table_4", "Table_2", "Table_5"};
/// From the table as it was decorated to the table here.
constexpr Vec2 kLowered{0, -33};
constexpr TableObject kObjects[] = {{3, {390, 406}, 5},  {4, {616, 411}, 6, 0.8f}, {7, {595, 418}, 9},
                                    {8, {420, 388}, 11}, {9, {596, 361}, 12},      {10, {252, 342}, 15}};

// Indexed by step_. The first animation of an entry must not be empty, because StoryAction plays
// it without a test.
constexpr struct {
  StoryLine line;
  /// Played in turn up to the first empty one, and followed by "Idle_Eb".
  std::string_view animations[4];
} kDialogue[] = {
    {{Maria, "Do you like the decorations?", 2.14}, {"G_Lipsing_2"}},
    {{Albert, "Yeah. It's so beautiful. Thank you so much for inviting me, Maria.", 5.85},
     {"B_Lipsing_1", "B_Lipsing_1"}},
    {{Maria, "My pleasure. Now let's start this delicious dinner.", 4.33}, {"G_Lipsing_3", "G_Lipsing_2"}},
    {{Albert, "Sure. It feels like we are on a date.", 3.03}, {"B_Lipsing_2", "B_Lipsing_2"}},
    {{Maria, "Hmm...I also feel like that.", 3.08}, {"G_Lipsing_3", "Etting_Boy"}},
    {{Albert, "By the way, food is really tasty.", 3.68}, {"B_Lipsing_1"}},
    {{Maria, "Thank you, Albert. I was waiting for you so long because I was really hungry.", 5.14},
     {"G_Lipsing_3", "G_Lipsing_2", "G_Lipsing_2", "Eatting_Girl"}},
    {{Albert, "Sorry my car Tyre was punctured. That's why it took me so long.", 4.96},
     {"B_Lipsing_1", "B_Lipsing_2"}},
    {{Maria, "It's okay, Albert. Now I having my food. So I'm fine.", 3.84},
     {"G_Lipsing_3", "G_Lipsing_2", "Boy_Girl_Etting"}},
    {{Albert, "Okay, Maria.", 1.7}, {"B_Lipsing_2"}},
};

}  // namespace

Phase17_FoodEatingView::Phase17_FoodEatingView()
    : DinnerScene(
          {.chapter = kNone, .screenName = "Kindleheart : Phase17_FoodEatingView", .tapSound = kSoftTapSound},
          kDiningRoom),
      particles_(add<ParticleSetup>(100)),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      backSpot_(add<HotSpot>(HotSpot::kZ, topRight())),
      couple_(addFigure(*this, "Date_View", {494, -76})),
      feeding_(*this, couple_, [this] { startDialogue(); }),
      panel_(add<StoryPanel>(1000, StoryPanel::Style::Sliding, Maria)) {
  // The table has a second burst layer, which it never needs.
  add<ParticleSetup>(100);
  addSettingPanel(100);
  // The panel waits below the screen until startDialogue slides it in.
  panel_.setPosition({winCentre().x, -500});
  Create_PlayArea();
  startPlaySoon();
}

void Phase17_FoodEatingView::Create_PlayArea() {
  perform(couple_, {"Idle_Eb", "Idle_Eb", "Boy_Girl_Glass_pick", "Cheer_up_Step_1", "Cheer_up_Step_2",
                    "Cheer_up_Step_3", "Idle_Eb"});
  PrintAllSlots(couple_);
  RandomAnimation(couple_, kIdlesUntilFed);
  layTable();
}

// The cloth and the plates are part of the skeleton, so that arms can lie on them.
void Phase17_FoodEatingView::layTable() {
  const auto& chosen = game.SelectedTableDecorationItem;
  // Hides the cloths that were not chosen as well as showing the one that was, whatever the
  // skeleton shows at first.
  for (int choice = 0; choice < kTableChoices; ++choice) {
    (choice == chosen[kTablecloth] ? ShowSlot : HideSlot)(couple_, kTableclothSlots[choice]);
  }
  for (const std::string plates : {"Boy_plate", "Girl_plate"}) {
    // The plates of both diners are hidden as a group before one is shown. Slots count from 1 and
    // choices from 0, so choice 2 shows "Boy_plate/3" and "Girl_plate/3".
    HideSlotSubStr(couple_, plates);
    ShowSlot(couple_, getFormatedString(plates + "/%d", chosen[kPlates] + 1));
  }
  createSprite(*this, tableItemPicture(kFlowerPot, chosen[kFlowerPot]), {538, 482}, 4);
  createSprite(*this, tableItemPicture(kCandles, chosen[kCandles]), {510, 398}, 10);
  addTableObjects(*this, kObjects);
  // The flames are set out for the table as it was decorated, so they are shifted down to meet the
  // candles here.
  FlameSets(*this, kLowered).light(chosen[kCandles]);
}

void Phase17_FoodEatingView::ViewStart() {
  game.TagVocal = audio().playEffect(
      "Excellent Work!! You have done it really well. We are ready for the perfect dinner.mp3");
}

bool Phase17_FoodEatingView::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  if (backSpot_.contains(point)) {
    leaveBy(backSpot_, couple_, "Phase17_FoodView");
    return false;
  }
  // Dishes come before the panel, and a touch that picks up a bite does not count as Next. When
  // both diners are fed, pick() refuses and touches go on to the panel.
  if (!feeding_.pick(point) && panel_.pressNext(touch())) {
    ++step_;
    StoryAction();
  }
  return true;
}

void Phase17_FoodEatingView::startDialogue() {
  // Both diners have been fed, so the eating animations may now come up too.
  RandomAnimation(couple_, kIdlesWhenFed);
  panel_.run(sequence(
      delay(0.3f), [] { audio().playEffect("panel entry.mp3"); }, backOut(moveBy(0.6f, StoryPanel::kSlide))));
  // The panel starts after 0.3 s and slides for 0.6 s, so it is in place at 0.9 s, just before the
  // first line. That line is entry 0, as step_ has not moved yet.
  scheduleOnce("StoryAction", 1, [this] { StoryAction(); });
}

void Phase17_FoodEatingView::StoryAction() {
  const auto& [line, animations] = kDialogue[step_];
  playVoice(line.voiceFile());
  panel_.present(line);
  // The first animation starts at once, and the others are queued on the same track behind it. The
  // seventh entry plays two different lip movements, the second of them twice, then
  // "Eatting_Girl", and ends in the looping idle.
  perform(couple_, {animations[0]});
  for (const std::string_view animation : std::span(animations).subspan(1)) {
    if (!animation.empty()) couple_.addAnimation(kActingTrack, animation);
  }
  couple_.addAnimation(kActingTrack, "Idle_Eb", Loop::Yes);
  // True on the last entry, as soon as its line starts. finish() turns off touch, so no further
  // press can carry step_ beyond the table.
  if (step_ + 1 == std::size(kDialogue)) finish();
}

void Phase17_FoodEatingView::finish() {
  DisableTouch();
  panel_.dimNext();
  // The last line takes 1.7 s, so the wait of 2 s lets it end before the panel goes. The slide is
  // the one of startDialogue reversed and is over at 2.6 s, well before the chapter completes at 7
  // s.
  panel_.run(sequence(
      delay(2), [] { audio().playEffect("panel exit.mp3"); }, backIn(moveBy(0.6f, StoryPanel::kSlide * -1))));
  particles_.ResetParticle(Burst::ChapterComplete, {}, 5);
  after(7, [this] { complete(); });
}

}  // namespace kh
