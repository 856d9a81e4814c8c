/*
 * Runs a chapter as a chain of activities: searching with a spotlight, binning rubbish, cleaning
 * with tools and tidying three things. Finding the phone brings in the bin, and callbacks from the
 * bin and the tools start the activity after each. stage_ only separates the search from the
 * housework; within the housework, a touch is offered to the tools, the rubbish and the tidying in
 * that order. The chapter completes once the last thing is in place.
 */
#include "chapters/home/find_phone/find_the_phone.h"

#include "chapters/common/scenery.h"
#include "chapters/home/common/tool_kit.h"
#include "engine/base/random.h"
#include "runtime/skeletons.h"

namespace kh {
namespace {

constexpr int kRoomZ = -1;
constexpr int kDustZ = 10;
constexpr int kAboveTheDarkZ = 45;

// The sofa at depth 9 is behind its dust at 10 and the clutter on it from 12. The table at 20 is
// just behind the food, which starts at 21.
constexpr Prop kFurniture[] = {{"Ph4_BacksideTable.png", {284, 344}, kRoomZ},
                               {"Ph4_Door.png", {68, 522}, kRoomZ},
                               {"Ph4_Carpet.png", {660, 113}, kRoomZ},
                               {"Ph4_Sofa.png", {484, 310}, kDustZ - 1},
                               {"Ph4_Table.png", {655, 124}, 20}};

constexpr Vec2 kRubbishItems[] = {{982, 138}, {334, 256}, {884, 192}, {963, 235}, {457, 163}};
// RubbishBin keeps a reference to this, so it must not become a local. The bin goes from x -325 to
// 275 on the way in, and to -225 on the way out. A landing item takes depth 35, which puts it
// behind the front half at 36.
constexpr RubbishBin::Layout kRubbish{.lyingPicture = "Ph4_DurtMoveWithShadow_%d.png",
                                      .carriedPicture = "Ph4_DurtMoveWithoutShadow_%d.png",
                                      .items = kRubbishItems,
                                      .bin = {-325, 152},
                                      .slideIn = 600,
                                      .slideOut = -500,
                                      .mouth = {259, 210, 83, 22},
                                      .landing = {300, 221},
                                      .ghostLanding = {299, 229},
                                      .arrow = {299, 282},
                                      .z = {.lying = 35, .back = 35, .front = 36, .carried = 50}};

constexpr Stain kDust[] = {
    {"Ph4_MainDust_1.png", {178, 660}, {1, 1}, kDustZ},
    {"Ph4_MainDust_1.png", {793, 653}, {1, 1}, kDustZ},
    {"Ph4_MainDust_1.png", {461, 665}, {-1, 1}, kDustZ},
    {"Ph4_MainDust_4.png", {768, 613}, {1, 1}, kDustZ},
    {"Ph4_MainDust_5.png", {463, 618}, {1, 1}, kDustZ},
    {"Ph4_MainDust_6.png", {231, 363}, {1, 1}, kDustZ},
    {"Ph4_MainDust_7.png", {255, 266}, {1, 1}, kDustZ},
    {"Ph4_MainDust_8.png", {464, 397}, {1, 1}, kDustZ},
    {"Ph4_MainDust_9.png", {810, 421}, {0.7, 0.7}, kDustZ},
    {"Ph4_MainDust_10.png", {662, 285}, {1, 1}, kDustZ},
    {"Ph4_MainDust_1.png", {916, 669}, {0.7, 0.7}, kDustZ},
};
constexpr Stain kFloorDirt[] = {{"Ph4_FloorDust_1.png", {973, 141}}, {"Ph4_FloorDust_2.png", {350, 133}}};

// Ties each tool to the stains it is meant for. The duster gets the dust and the broom the floor
// dirt; the kit's mop is not used in this room.
constexpr PanelTool kTools[] = {
    {.kind = kDuster,
     .iconPosition = {943, 543},
     .ghostAnchor = {0.8, 0.8},
     .stains = kDust,
     .pauseIfLast = 1.5f},
    {.kind = kBroom,
     .iconPosition = {947, 291},
     .ghostAnchor = {0.85, 0.13},
     .stains = kFloorDirt,
     .pauseIfLast = 0.5f},
};
constexpr CleaningTools::Layout kCleaning{.tools = kTools,
                                          .edge = CleaningTools::Edge::Right,
                                          .tray = {941, 411},
                                          .away = 500,
                                          .aside = 400,
                                          .slideSeconds = 0.3f,
                                          .leaveSeconds = 0.4f,
                                          .releasePause = 0.33f,
                                          .rubSound = CleaningTools::RubSound::PlaysOut,
                                          .panelZ = 40,
                                          .ghostZ = 31};

constexpr std::string_view kWrongPlaceVoices[] = {"THAT'S NOT THE RIGHT PLACE1.mp3", "Not there.mp3"};

}  // namespace

// The callback given to rubbish_ uses tools_, which is listed after it. That works because the bin
// calls it only when the last item goes in, long after construction.
Phase4_FindThePhone::Phase4_FindThePhone()
    : HouseworkScene(
          {.chapter = 2, .screenName = "Kindleheart : Phase4_FindThePhone", .tapSound = kSoftTapSound},
          {.objects = 50, .hand = 50}),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      // On the setting panel, so that the two hide and show together.
      hintButton_(createSprite(addSettingPanel(100), "P10_HintBtn.png",
                               Vec2(winSize().width, winSize().height) + Vec2(game.I5_Width - 60, -70))),
      roomHint_(add<HintAnimation>(40)),
      clutter_(*this),
      spotlight_(*this, roomHint_, clutter_.phone()),
      rubbish_(*this, kRubbish, roomHint_, [this] { offerTools(); }),
      tools_(*this, kCleaning, [this] { offerTidyUp(); }),
      tidyUp_(*this) {
  Create_PlayArea();
  introduce();
}

void Phase4_FindThePhone::Create_PlayArea() {
  addRoomAtNight(*this, "Ph4_BG.png", {"Ph4_BG1.png", {638, 634}, kRoomZ});
  addProps(*this, kFurniture);

  // The order of these calls gives the things indices 0 to 2, which also pick their hint layers.
  // Only the first changes its picture; the other two keep theirs.
  tidyUp_.add(clutter_.sofaObject(6), {.position = {479, 385}, .picture = "Ph4_Pillow-Right.png"});
  tidyUp_.add(clutter_.sofaObject(3), {.position = {693, 377}, .rotation = 351});
  tidyUp_.add(clutter_.backSideObject(6), {.position = {965, 216}});

  placeMaria({127, 18}, 40);
  maria().setScaleX(-1);
  perform(maria(), {"Idle"});
}

void Phase4_FindThePhone::ViewStart() {
  perform(maria(), {"Lipsing_1"});
  playVoice("Please help me to find my phone.mp3");
  maria().setVisible(true);
  audio().playMusic("4.finding phone music.mp3");
  spotlight_.demonstrate();
}

void Phase4_FindThePhone::WorngAppreciation() {
  const auto draw = static_cast<std::size_t>(randomBelow(10));
  // Of the ten draws, 0 and 1 select a voice and 2 to 9 leave Maria silent, so she comments about
  // one time in five.
  if (draw >= std::size(kWrongPlaceVoices)) return;
  perform(maria(), {"Lipsing_Find the Phone_2"});
  playVoice(kWrongPlaceVoices[draw]);
}

void Phase4_FindThePhone::search(Vec2 point) {
  spotlight_.grab(point);
  Sprite& phone = clutter_.phone();
  // The touch has to be on the phone while the spotlight is on target. The hint button ends the
  // search without either.
  if (spotlight_.isOnTarget() && phone.contains(point)) {
    findPhone();
    // Must follow findPhone, whose call to settle resets the scale and stops the phone's actions.
    // The growth takes 0.3 s, so it is over before the phone is moved away at 0.6 s.
    phone.setZ(kAboveTheDarkZ).run(backOut(scaleTo(0.3f, 1.2f)));
  } else if (hintButton_.contains(point)) {
    findPhone();
  }
}

void Phase4_FindThePhone::findPhone() {
  // From now on touches no longer reach search, so the hint button stops responding although it is
  // only made transparent.
  stage_ = Stage::Housework;
  TapButtonSound();
  hintButton_.setOpacity(0);
  // Has to come before the phone is given its next action below, which it would otherwise stop.
  clutter_.settle();
  Touch_Method(1.6f);
  particles().ResetParticle(Burst::ToolComplete, clutter_.phone().position());
  spotlight_.switchOff(0.6f);
  // The phone leaves after the same 0.6 s that the spotlight is given to switch off. Its position
  // was read for the burst before that.
  clutter_.phone().run(sequence(delay(0.6f), place(OffscreenPosition)));
  // The bin needs 1 s of waiting and 0.5 s of sliding, so the ghost starts just after it has
  // arrived.
  rubbish_.bringIn(1.6f);
  thankForPhone();
}

void Phase4_FindThePhone::thankForPhone() {
  constexpr std::string_view kCheer = "Yeah_Find the Phone";
  stopVoice();
  perform(maria(), {kCheer});
  // The thanks wait for the length of the cheer itself, so a changed animation needs no new number
  // here.
  after(GetAnimationDuration(maria(), kCheer), [this] {
    playVoice("That was fast!! Thank you so much for finding my phone.mp3");
    perform(maria(), {"Lipsing_1", "Lipsing_2", "Lipsing_1", "Lipsing_2", "Lipsing_1"});
  });
}

void Phase4_FindThePhone::offerTools() {
  // The bin calls this as it starts to leave, and is gone after 1 + 0.5 s, the same 1.5 s that the
  // tools are given.
  tools_.bringIn(1.5f);
  handHint().OneWayHintAnimation(2.5f, {911 + game.I5_Width, 487}, {474, 382}, kUntilHidden, 2);
}

void Phase4_FindThePhone::offerTidyUp() {
  cheerMariaUp();
  explain("Put all the things properly.mp3");
  // All are offered together, so they can be tapped in any order, even before the arrows appear
  // after 1 s.
  for (std::size_t thing = 0; thing < tidyUp_.size(); ++thing) tidyUp_.offer(thing, 70, 1);
}

void Phase4_FindThePhone::tidy(Vec2 point) {
  // Nothing is found until offerTidyUp has run, so stray taps during the earlier housework end
  // here.
  const std::optional<std::size_t> thing = tidyUp_.thingAt(point);
  if (!thing) return;
  tidyUp_.putInPlace(*thing);
  TapButtonSound();
  if (tidyUp_.isDone()) celebrate();
}

void Phase4_FindThePhone::celebrate() {
  // Keeps further taps out of the 2.5 s between the last thing and the end of the chapter.
  DisableTouch();
  run(sequence(
      delay(0.5f), [this] { particles().ResetParticle(Burst::ChapterComplete); }, delay(2),
      [this] {
        maria().setVisible(false);
        complete();
      }));
}

bool Phase4_FindThePhone::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  if (stage_ == Stage::Search) {
    search(point);
    return true;
  }
  // If the last finger went up unheard, during a pause, this one carries on with what it held.
  if (rubbish_.isHolding() || tools_.isHolding()) return true;
  // The tests stop at the first taker, so one touch cannot lift both a tool and a piece of
  // rubbish.
  if (!tools_.pick(point) && !rubbish_.pick(point)) tidy(point);
  return true;
}

void Phase4_FindThePhone::onTouchesMoved(Vec2 point) {
  spotlight_.drag(point);
  // The last item may be swallowed in this call, which brings in the tools before the next line
  // runs.
  rubbish_.drag(point);
  tools_.drag(point);
}

void Phase4_FindThePhone::onTouchesEnded(Vec2 /*point*/) {
  // Does nothing if the item already went into the bin during the drag.
  rubbish_.release();
  tools_.release();
}

}  // namespace kh
