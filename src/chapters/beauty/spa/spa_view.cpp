/*
 * Turns touches into the handling of a tool. A touch on the panel picks a tool, select prepares
 * the face if it differs from the last one, and ToolPick puts it in the hand. Moves carry its
 * sprite along and go to the treatment that treatmentOf finds; lifting the finger, or the
 * treatment itself, calls ToolEnds to send it back. Treatments report success through finish,
 * which ticks the tool and leads by way of playParticle to CheckViewDone, where the chapter ends
 * once all tools are done.
 */
#include "chapters/beauty/spa/spa_view.h"

#include <utility>

#include "chapters/common/praise.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"
#include "runtime/custom_actions.h"
#include "runtime/feedback.h"
#include "runtime/skeletons.h"

namespace kh {
namespace {

using enum SpaTool;

struct Handling {
  /// Spoken when the tool is first picked.
  std::string_view introduction;
  // The point of the picture, as a share of its size, that follows the finger.
  Vec2 anchor{0.5f, 0.5f};
  /// How far above the finger it is held.
  float lift = 0;
};

constexpr Vec2 kBrushGrip{0.3f, 0.5f};
constexpr Handling kShower{"Wash using shower.mp3", {0.3f, 0.86f}};
constexpr Handling kTowel{"Wipe using towel.mp3"};

// Matched to the tools by position, so a change to the order of SpaTool has to be made here too.
constexpr PerTool<Handling> kHandling{{{
    {"Apply cleansing cream.mp3", kBrushGrip},
    kShower,
    kTowel,
    {"I just hate dark spots.mp3", kBrushGrip},
    kShower,
    kTowel,
    {"Use pimple remover.mp3"},
    {.introduction = "Clean it using alcohol cotton swab.mp3", .lift = 70},
    {"Use dark circle remover.mp3"},
    {"Set the eyebrows.mp3"},
    {"Put cucumber slices on her eyes.mp3"},
    {"Use steamer .mp3", {0.3f, 0.35f}},
    {"Apply whitening cream.mp3", kBrushGrip},
    {"use the spray.mp3"},
}}};

constexpr Vec2 kGlitter[] = {{992, 761}, {960, 752}, {910, 735}, {970, 725}, {1020, 735}, {990, 700},
                             {935, 660}, {20, 690},  {90, 725},  {60, 755},  {90, 760},   {120, 765},
                             {175, 700}, {180, 766}, {235, 735}, {992, 561}, {760, 752},  {910, 535},
                             {770, 725}, {820, 635}, {790, 500}, {835, 460}, {120, 690},  {190, 625},
                             {160, 555}, {190, 710}, {170, 665}, {225, 650}, {230, 666},  {285, 635}};

constexpr std::string_view kSparkleSounds[] = {"tap sparkle 1.mp3", "tap sparkle 2.mp3", "tap sparkle 3.mp3"};

}  // namespace

// The treatments come last because their constructors add sprites to face_ through this unfinished
// scene. done_ and selected_ are initialised even later, so a treatment must not ask isDone while
// it is being built.
SpaView::SpaView()
    : ChapterScene({.chapter = 6, .screenName = "Kindleheart : SpaView"}),
      particles_(add<ParticleSetup>(10000)),
      actionTimer_(add<Node>(0)),
      soundTimer_(add<Node>(0)),
      face_(add<SpaFace>(2)),
      panel_(add<ToolPanel>(10)),
      moveTools_(createMoveTools()),
      treatments_(setDirtOnFace()) {
  demoClass::setMultiTouchOn(false);
  renewGirlModels();
  createBackground(*this, "SpaBG.png");
  createGliter();
  addSettingPanel(100).shiftMenu(160);
  introduce({10000, 22233});
}

void SpaView::createGliter() {
  for (const Vec2 point : kGlitter) {
    Skeleton& glitter = createSkeletonAnimation(*this, "Gliter.json", "Gliter.atlas", 1, point);
    glitter.setScale(0.9f);
    glitter.run(
        forever(sequence(delay(randomBetween(1.5f, 2.5f)), SkSetAnimation::create(glitter, "gliter_1"))));
  }
}

PerTool<Sprite*> SpaView::createMoveTools() {
  PerTool<Sprite*> tools;
  for (int index = 0; index < kSpaToolCount; ++index) {
    const SpaTool tool{index};
    const std::string picture = getFormatedString("SpaToolUse%d.png", pictureNumber(tool));
    tools[tool] = &createSprite(*this, picture, OffscreenPosition, 10);
    tools[tool]->setAnchor(kHandling[tool].anchor);
  }
  return tools;
}

SpaView::Treatments SpaView::setDirtOnFace() {
  // Braces evaluate from left to right, so the pimples are added to the skin first and the creams
  // come to lie over them.
  return {Pimples(*this), Eyebrows(*this), FaceRubbing(*this), CucumberSlices(*this), WaterAndSteam(*this)};
}

Treatment& SpaView::treatmentOf(SpaTool tool) {
  switch (tool) {
    case CleansingCream:
    case DarkSpotCream:
    case DarkCircleRemover:
    case WhiteningCream: return treatments_.rubbing;
    case PimpleRemover:
    case Swab: return treatments_.pimples;
    case Tweezers: return treatments_.eyebrows;
    case Cucumber: return treatments_.cucumber;
    default: return treatments_.water;
  }
}

void SpaView::ViewStart() {
  audio().stopAllEffects();
  audio().playMusic("7.spa and dressup music.mp3");
  audio().playEffect("Heyy!! Show me some skills in face spa treatment.mp3");
  after(3.79f, [this] { panel_.MainPanel_IN(); });
}

bool SpaView::onTouchesBegan(Vec2 /*point*/) {
  // Still in hand if the end of the last touch went unheard.
  if (inHand_) ToolEnds(active_);
  if (panel_.turnPage(touch())) {
    ResetTool();
  } else if (const std::optional<SpaTool> tool = panel_.toolAt(touch())) {
    // Notes which slice was touched before ToolPick hides it; on a side whose slice is gone, the
    // touch ends here.
    if (tool == Cucumber && !panel_.chooseSlice(touch())) return false;
    playCategoryTap();
    // Picking the same tool again keeps its snapshot and marks, so rubbing goes on where it
    // stopped.
    if (tool != selected_) select(*tool);
    ToolPick(*tool);
  }
  return true;
}

void SpaView::onTouchesMoved(Vec2 point) {
  // A treatment may have ended the tool in mid-stroke; the rest of that touch then does nothing.
  if (!inHand_) return;
  // Moved first, because treatments measure from the sprite's bounding box.
  moveTool(active_).setPosition(point + Vec2(0, kHandling[active_].lift));
  treatmentOf(active_).use(active_, {.from = previousTouchPoint(), .to = point});
}

void SpaView::onTouchesEnded(Vec2 /*point*/) {
  if (inHand_) ToolEnds(active_);
}

void SpaView::select(SpaTool tool) {
  selected_ = tool;
  treatments_.cucumber.reset();
  if (&treatmentOf(tool) == &treatments_.rubbing) treatments_.rubbing.setRenderMask(tool);
}

void SpaView::ToolPick(SpaTool tool) {
  active_ = tool;
  inHand_ = true;
  hideSetting();
  panel_.takeOut(tool);
  // Places are measured in the panel, which comes to rest at x = -game.I5_Width.
  moveTool(tool).setPosition(ToolPanel::placeOf(tool) - Vec2(game.I5_Width, 0)).setVisible(true);
  if (!std::exchange(introduced_[tool], true)) playVocal(kHandling[tool].introduction);
  treatmentOf(tool).pickUp(tool);
  if (tool != Spray) face_.CharacterEyeClose();
}

void SpaView::ToolEnds(SpaTool tool) {
  letGo();
  Sprite& sprite = moveTool(tool);
  sprite.stopAllActions();
  const auto arrive = [this, tool] { panel_.putBack(tool); };
  // The slot counts as out until arrive runs, so the tool cannot be picked again while it flies
  // back.
  sprite.run(sequence(moveTo(0.3f, ToolPanel::placeOf(tool)), hide(), arrive, place(OffscreenPosition)));
  stopSFX();
  treatmentOf(tool).putDown(tool);
  // Her eyes stay shut under a slice, and the spray did not close them.
  if (tool != Spray && !treatments_.cucumber.coversAnEye()) face_.openEyes();
}

void SpaView::letGo() {
  inHand_ = false;
  showSetting();
  actionTimer_.stopAllActions();
  soundTimer_.stopAllActions();
}

void SpaView::ResetTool() {
  // startOver takes the snapshot away, so without this a second pick of the same tool would have
  // nothing to rub.
  deselect();
  treatments_.rubbing.startOver();
  if (treatments_.cucumber.isUsedUp()) return;
  face_.openEyes();
  panel_.setLocked(active_, false);
  treatments_.cucumber.reset();
}

void SpaView::remarkNowAndThen(std::string_view file) {
  if (nowAndThen()) playVocal(file);
}

bool SpaView::isAllDone() const { return std::ranges::all_of(done_.values, std::identity()); }

void SpaView::markDone(SpaTool tool) {
  done_[tool] = true;
  panel_.showTick(tool);
}

void SpaView::finish(SpaTool tool, Vec2 sparklePoint) {
  if (isDone(tool)) return;
  // Marked before the sparkle, since playParticle checks whether all tools are done.
  markDone(tool);
  playParticle(sparklePoint);
}

void SpaView::playParticle(Vec2 point) {
  audio().playEffect(randomOf(kSparkleSounds));
  addSparkles(*this, point, 100);
  CheckViewDone();
}

void SpaView::CheckViewDone() {
  if (!isAllDone()) return;
  unscheduleAll();
  logDebug("View Done");
  // No tool may be picked in the second before the chapter completes.
  DisableTouch();
  particles_.ResetParticle(Burst::ChapterComplete);
  after(1, [this] { complete(); });
}

}  // namespace kh
