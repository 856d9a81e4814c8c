/*
 * Runs the bedroom scene as a chain of activities. Each activity is given a callback that offers
 * the next one: rubbish leads to the tools, the tools to the book, the book to the pillows, and
 * the pillows to the closing sequence in admire(). The first activity to accept a new touch gets
 * it, while moves and lifts are passed to the three that can hold something. Timings in the scene
 * are set so that voice, touch pauses and slides do not run into one another.
 */
#include "chapters/home/bedroom/house_clean_up.h"

#include "chapters/common/bedroom_backdrop.h"
#include "chapters/home/common/tool_kit.h"

namespace kh {
namespace {

// Below 0, the default z of a Stain, so that dust and dirt are drawn over the room.
constexpr int kRoomZ = -1;

constexpr Vec2 kRubbishItems[] = {{803, 180}, {280, 183}, {201, 136}, {693, 192}, {523, 203}};
constexpr RubbishBin::Layout kRubbish{.lyingPicture = "Ph3_DurtMoveWithShadow_%d.png",
                                      .carriedPicture = "Ph3_DurtMoveWithoutShadow_%d.png",
                                      .items = kRubbishItems,
                                      .bin = {1386, 148},
                                      .slideIn = -800,
                                      .slideOut = 800,
                                      .mouth = {581, 197, 56, 40},
                                      .landing = {611, 223},
                                      .ghostLanding = {613, 224},
                                      .arrow = {610, 283},
                                      .z = {.lying = 4, .back = 5, .front = 10, .carried = 40}};

// The order is also the order of the hints, because the ghost rubs at the first stain still
// visible: it stays at {172, 642} until that one is gone. A negative x scale mirrors the picture.
constexpr Stain kDust[] = {
    {"Ph2_MainDust_1.png", {172, 642}},
    {"Ph2_MainDust_1.png", {383, 649}, {0.5, 0.5}},
    {"Ph2_MainDust_1.png", {843, 642}, {-0.8, 0.8}},
    {"Ph2_MainDust_4.png", {282, 625}},
    {"Ph2_MainDust_5.png", {509, 568}},
    {"Ph2_MainDust_6.png", {625, 458}},
    {"Ph2_MainDust_7.png", {171, 258}},
    {"Ph2_MainDust_8.png", {563, 383}},
    {"Ph2_MainDust_9.png", {410, 420}},
    {"Ph2_MainDust_10.png", {336, 332}},
    {"Ph2_MainDust_11.png", {711, 404}},
};
// With z 1 the water lies over the dust and floor dirt, which keep the default of 0.
constexpr Stain kWater[] = {{.picture = "Ph2_DustWater.png", .position = {351, 185}, .z = 1}};
constexpr Stain kFloorDirt[] = {
    {"Ph2_FLoorDust_1.png", {688, 193}},
    {"Ph2_FLoorDust_2.png", {289, 178}},
    {"Ph2_FLoorDust_2.png", {482, 173}},
    {"Ph2_FLoorDust_2.png", {806, 194}, {-1, 1}},
};

constexpr PanelTool kTools[] = {
    {.kind = kDuster, .iconPosition = {81, 593}, .ghostAnchor = {0.8, 0.8}, .stains = kDust},
    {.kind = kMop, .iconPosition = {81, 423}, .ghostAnchor = {0.85, 0.13}, .stains = kWater},
    {.kind = kBroom, .iconPosition = {77, 241}, .ghostAnchor = {0.85, 0}, .stains = kFloorDirt},
};
// CleaningTools keeps a reference to this layout and reads it throughout the activity, so the
// layout and the arrays that its spans point to must outlive the scene.
constexpr CleaningTools::Layout kCleaning{.tools = kTools,
                                          .edge = CleaningTools::Edge::Left,
                                          .tray = {83, 411},
                                          .away = 600,
                                          .aside = 300,
                                          .slideSeconds = 0.35f,
                                          .leaveSeconds = 0.5f,
                                          .releasePause = 0.5f,
                                          .rubSound = CleaningTools::RubSound::StopsWithTool,
                                          .panelZ = 10,
                                          .ghostZ = 20};

}  // namespace

// Members are initialised in the order of the class, from the last activity to the first. Each
// callback thus leads to an activity that is already built by the time its own is created.
Phase2_HouseCleanUp::Phase2_HouseCleanUp()
    : HouseworkScene(
          {.chapter = 1, .screenName = "Kindleheart : Phase2_HouseCleanUp", .tapSound = kSoftTapSound},
          {.objects = 30, .hand = 80}),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      pillows_(*this, [this] { admire(); }),
      book_(*this, [this] { pillows_.offer(); }),
      tools_(*this, kCleaning, [this] { offerBook(); }),
      rubbish_(*this, kRubbish, add<HintAnimation>(11), [this] { offerTools(); }) {
  addSettingPanel(100).moveMenuToTopRight();
  Create_PlayArea();
  introduce();
}

void Phase2_HouseCleanUp::Create_PlayArea() {
  addBedroomBackdrop(*this, "Ph2_BG.png", kRoomZ);
  // Just under the bin, which passes in front of her.
  placeMaria({908, 60}, 4);
}

// Maria's gesture waits 0.5 s, the same figure that her first line is given, so change the two
// together.
void Phase2_HouseCleanUp::ViewStart() {
  maria().setVisible(true);
  audio().playMusic("2.room cleaning up music.mp3");
  Touch_Method(1.5f);
  rubbish_.bringIn(1);
  PlayVocal_R("Give me a hand to clean up this bedroom.mp3", 0.5f);
  PlayVocal_R("Put all the garbage into the dustbin.mp3", 3.5f);
  after(0.5f, [this] {
    perform(maria(), {"Pointing_House_Decoration", "Pointing_House_Decoration", "Idle"});
  });
}

// CleaningTools::pick() calls this through its scene reference, so the advice for each tool ends
// in "Idle" too. The animation is queued behind what the base class started, not put in its place.
void Phase2_HouseCleanUp::explain(std::string_view voice) {
  HouseworkScene::explain(voice);
  maria().addAnimation(kActingTrack, "Idle");
}

void Phase2_HouseCleanUp::offerTools() {
  tools_.bringIn(1.5f);
  // The hand starts at the duster's icon. The panel rests at x = -I5_Width and the icon is at x =
  // 81 inside it, hence 80 - I5_Width. The panel sets off after 1.5 s and takes 0.6 s, so it has
  // arrived at 2.1 s.
  handHint().OneWayHintAnimation(2.5f, {80 - game.I5_Width, 540}, {573, 315}, kUntilHidden, 2);
}

void Phase2_HouseCleanUp::offerBook() {
  cheerMariaUp();
  book_.offer();
  after(1, [this] { explain("Put all the things properly in its place.mp3"); });
}

void Phase2_HouseCleanUp::admire() {
  // Longer than the 0.5 + 3 = 3.5 s of the sequence below, so touch is still off when complete()
  // is called.
  Touch_Method(5);
  run(sequence(
      delay(0.5f),
      [this] {
        playVoice("It's looking great.mp3");
        particles().ResetParticle(Burst::ChapterComplete);
      },
      delay(3),
      [this] {
        maria().setVisible(false);
        complete({100000, 222});
      }));
}

bool Phase2_HouseCleanUp::onTouchesBegan(Vec2 point) {
  // Asked before anything else, so that pausing also works while something is held.
  if (pauseHotSpot_.press(point)) return false;
  // If the last finger went up unheard, during a pause, this one carries on with what it held.
  if (rubbish_.isHolding() || tools_.isHolding() || book_.isHolding()) return true;
  // The chain stops at the first activity that accepts the point, so one touch cannot start two of
  // them.
  rubbish_.pick(point) || tools_.pick(point) || book_.pick(point) || pillows_.tap(point);
  return true;
}

// The pillows are missing here and in onTouchesEnded() because a tap settles them at once and
// leaves nothing held.
void Phase2_HouseCleanUp::onTouchesMoved(Vec2 point) {
  rubbish_.drag(point);
  tools_.drag(point);
  book_.drag(point);
}

void Phase2_HouseCleanUp::onTouchesEnded(Vec2 /*point*/) {
  rubbish_.release();
  tools_.release();
  book_.release();
}

}  // namespace kh
