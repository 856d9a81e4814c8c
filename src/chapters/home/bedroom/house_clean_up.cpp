#include "chapters/home/bedroom/house_clean_up.h"

namespace kh {
namespace {

constexpr int kRoomZ = -1;

constexpr std::string_view kWorried[] = {
    "Idle_EB", "Idle",          "Worried_Mobile Clean Up_1", "Worried_Mobile Clean Up_2", "Sad",
    "Sad_EB",  "Sad_Lookaround"};
constexpr std::string_view kRelieved[] = {"Idle_EB", "Idle", "Left", "Right", "Up", "Happy"};

constexpr Vec2 kRubbishItems[] = {{803, 180}, {280, 183}, {201, 136}, {693, 192}, {523, 203}};
constexpr RubbishBin::Layout kRubbish{.lyingPicture = "Ph3_DurtMoveWithShadow_%d.png",
                                      .carriedPicture = "Ph3_DurtMoveWithoutShadow_%d.png",
                                      .items = kRubbishItems,
                                      .bin = {1386, 148},
                                      .mouth = {581, 197, 56, 40},
                                      .landing = {611, 223},
                                      .ghostLanding = {613, 224},
                                      .arrow = {610, 283}};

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
constexpr Stain kWater[] = {{.picture = "Ph2_DustWater.png", .position = {351, 185}, .z = 1}};
constexpr Stain kFloorDirt[] = {
    {"Ph2_FLoorDust_1.png", {688, 193}},
    {"Ph2_FLoorDust_2.png", {289, 178}},
    {"Ph2_FLoorDust_2.png", {482, 173}},
    {"Ph2_FLoorDust_2.png", {806, 194}, {-1, 1}},
};

constexpr std::string_view kDusterPictures[] = {"Ph2_MoveTool_1.png", "Ph2_MoveTool_12.png"};
constexpr std::string_view kMopPictures[] = {"Ph2_MoveTool_2.png", "Ph2_MoveTool_22.png",
                                             "Ph2_MoveTool_23.png"};
constexpr std::string_view kBroomPictures[] = {"Ph2_MoveTool_3.png", "Ph2_MoveTool_32.png"};

constexpr RubTool kTools[] = {
    {.icon = "Ph2_PanelTool_1.png",
     .iconPosition = {81, 593},
     .pictures = kDusterPictures,
     .grip = {0.2, 0.2},
     .ghostAnchor = {0.8, 0.8},
     .ghostSweep = 20,
     .reach = {75, 100},
     .strength = 5,
     .sound = "duster clean.mp3",
     .soundSeconds = 2.17f,
     .advice = "Use duster & clean up the dust and webs.mp3",
     .stains = kDust},
    {.icon = "Ph2_PanelTool_2.png",
     .iconPosition = {81, 423},
     .pictures = kMopPictures,
     .grip = {0.1, 0.9},
     .ghostAnchor = {0.85, 0.13},
     .ghostSweep = 60,
     .reach = {90, -225},
     .strength = 5,
     .sound = "mop.mp3",
     .soundSeconds = 1.7f,
     .advice = "Clean water from the floor.mp3",
     .stains = kWater,
     .finish = RubTool::Finish::OneBurst},
    {.icon = "Ph2_PanelTool_3.png",
     .iconPosition = {77, 241},
     .pictures = kBroomPictures,
     .grip = {0.9, 0.9},
     .ghostAnchor = {0.85, 0},
     .ghostSweep = 40,
     .reach = {-40, -265},
     .strength = 3,
     .sound = "broom stick.mp3",
     .soundSeconds = 0.9f,
     .advice = "Remove Dirt From the Floor.mp3",
     .stains = kFloorDirt},
};

}  // namespace

Phase2_HouseCleanUp::Phase2_HouseCleanUp()
    : HouseworkScene(
          {.chapter = 1, .screenName = "Kindleheart : Phase2_HouseCleanUp", .tapSound = kSoftTapSound},
          {.objects = 30, .hand = 80}),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      pillows_(*this, [this] { admire(); }),
      book_(*this, [this] { pillows_.offer(); }),
      tools_(*this, kTools, [this] { offerBook(); }),
      rubbish_(*this, kRubbish, [this] { offerTools(); }) {
  addSettingPanel(100).moveMenuToTopRight();
  Create_PlayArea();
  introduce();
}

void Phase2_HouseCleanUp::Create_PlayArea() {
  createSprite(*this, "Ph3_BG2.png", {598, 612}, kRoomZ);
  AddParticle(*this, "SkyParticle.plist", winCentre(), Emission::Running, WhenDone::Stay, kRoomZ);
  createSprite(*this, "Ph2_BG.png", winCentre(), kRoomZ);
  createSprite(*this, "LightingEffect_1.png", {384, 641}, kRoomZ)
      .run(forever(animate(numberedPictures("LightingEffect_%d.png", 6), 0.1f)));
  // Just under the bin, which passes in front of her.
  placeMaria({908, 60}, 4);
  RandomAnimation(maria(), kWorried);
}

void Phase2_HouseCleanUp::ViewStart() {
  maria().setVisible(true);
  audio().playMusic("2.room cleaning up music.mp3");
  Touch_Method(1.5f);
  rubbish_.bringIn();
  PlayVocal_R("Give me a hand to clean up this bedroom.mp3", 0.5f);
  PlayVocal_R("Put all the garbage into the dustbin.mp3", 3.5f);
  after(0.5f, [this] {
    perform(maria(), {"Pointing_House_Decoration", "Pointing_House_Decoration", "Idle"});
  });
}

void Phase2_HouseCleanUp::offerTools() {
  tools_.bringIn(1.5f);
  handHint().OneWayHintAnimation(2.5f, {80 - game.I5_Width, 540}, {573, 315}, kUntilHidden, 2);
}

void Phase2_HouseCleanUp::offerBook() {
  RandomAnimation(maria(), kRelieved);
  book_.offer();
  after(1, [this] { explain("Put all the things properly in its place.mp3"); });
}

void Phase2_HouseCleanUp::admire() {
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
  if (pauseHotSpot_.press(point)) return false;
  // If the last finger went up unheard, during a pause, this one carries on with what it held.
  if (rubbish_.isHolding() || tools_.isHolding() || book_.isHolding()) return true;
  rubbish_.pick(point) || tools_.pick(point) || book_.pick(point) || pillows_.tap(point);
  return true;
}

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
