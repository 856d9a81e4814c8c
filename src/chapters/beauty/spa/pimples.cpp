/*
 * Takes pimples through two tools: the remover turns an untouched one into a popped one, and the
 * swab fades a popped one until it is clean. The use method looks under the tool's tip for pimples
 * at the stage this tool treats, and pickUp rings the pimples by the same test. A pop unlocks the
 * swab in the panel, and cleaning the last popped pimple locks it again.
 */
#include "chapters/beauty/spa/pimples.h"

#include "chapters/beauty/spa/spa_view.h"
#include "chapters/common/cooldown.h"
#include "engine/base/log.h"

namespace kh {
namespace {

using enum SpaTool;

constexpr Vec2 kPlaces[] = {{422, 374}, {571, 382}, {390, 404}, {608, 415}, {576, 340}, {460, 283}};
// From the upper left corner of the swab's picture to its cotton.
constexpr Vec2 kCotton{10, -10};
// A popped pimple fades with each dab, and the dab after it has become this faint cleans it.
constexpr int kFadePerDab = 10;
// From full opacity, 255, 23 dabs bring a pimple to 25, which is no longer above 30, so the 24th
// cleans it.
constexpr int kFaintest = 30;

}  // namespace

Pimples::Pimples(SpaView& spa) : Treatment(spa) {
  for (const Vec2 place : kPlaces) {
    pimples_.push_back({&createSprite(spa.face(), "SpaPimple1.png", place, SpaFace::kSkinZ),
                        &spa.face().add<HintAnimation>(SpaFace::kHairZ)});
  }
}

Pimples::Stage Pimples::stageTreatedBy(SpaTool tool) {
  return tool == Swab ? Stage::Popped : Stage::Untouched;
}

bool Pimples::anyIs(Stage stage) const { return std::ranges::count(pimples_, stage, &Pimple::stage) > 0; }

void Pimples::pickUp(SpaTool tool) {
  // A snapshot left by an unfinished cream lies one layer above the pimples and would hide what
  // happens to them.
  spa_.rubbing().clearRenderTexture();
  if (tool == Swab) spa_.moveTool(Swab).setPicture("SpaToolUse6.png");
  for (const Pimple& pimple : pimples_) {
    if (pimple.stage == stageTreatedBy(tool)) pimple.ring->RoundHint(pimple.sprite->position());
  }
}

void Pimples::putDown(SpaTool /*tool*/) {
  for (const Pimple& pimple : pimples_) pimple.ring->HideHint();
}

void Pimples::use(SpaTool tool, FingerMove /*move*/) {
  const Rect box = spa_.moveTool(tool).boundingBox();
  // The remover works with the picture's upper left corner itself.
  const Vec2 tip = Vec2(box.x, box.top()) + (tool == Swab ? kCotton : Vec2());
  for (Pimple& pimple : pimples_) {
    if (pimple.stage != stageTreatedBy(tool) || !pimple.sprite->contains(tip)) continue;
    if (tool == PimpleRemover) {
      pop(pimple);
    } else if (pimple.sprite->opacity() > kFaintest) {
      dab(pimple);
    } else {
      clean(pimple);
    }
  }
}

void Pimples::pop(Pimple& pimple) {
  pimple.stage = Stage::Popped;
  pimple.ring->HideHint();
  spa_.panel().setLocked(Swab, false);
  audio().playEffect("pimple remove.mp3");
  Sprite& sprite = pimple.sprite->setPicture("SpaPimple2.png");
  AddParticle(sprite, "New_pimple.plist", sprite.size().centre(), Emission::Running, WhenDone::Remove, 10)
      .run(sequence(delay(2), removeSelf()));
  spa_.remarkNowAndThen("Ouch.mp3");
  if (anyIs(Stage::Untouched)) return;

  logDebug("Pimple Remover Done");
  spa_.finish(PimpleRemover, kMiddleOfFace);
  spa_.ToolEnds(PimpleRemover);
}

void Pimples::dab(Pimple& pimple) {
  spa_.moveTool(Swab).setPicture("SpaToolUse61.png");
  pimple.sprite->setOpacity(pimple.sprite->opacity() - kFadePerDab);
  playUnlessBusy(spa_.actionTimer(), "mark remover.mp3", 0.62f);
}

void Pimples::clean(Pimple& pimple) {
  pimple.stage = Stage::Clean;
  pimple.ring->HideHint();
  pimple.sprite->setOpacity(0);
  spa_.playParticle(pimple.sprite->position());
  if (anyIs(Stage::Popped)) return;

  // No popped pimple is left, but untouched ones may remain: then the swab goes back without its
  // tick, and the next pop unlocks it.
  spa_.panel().setLocked(Swab, true);
  if (!anyIs(Stage::Untouched)) {
    logDebug("Pimple Dirt Remover Done");
    spa_.finish(Swab, kMiddleOfFace);
  }
  spa_.ToolEnds(Swab);
}

}  // namespace kh
