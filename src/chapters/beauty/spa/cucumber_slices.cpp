/*
 * Lays cucumber slices on the eyes and lets the girl rest once both are covered. Each call of use
 * puts down one slice at most, takes it from the panel's stock and ends the drag. The last one
 * leads to rest, which turns touch off until wake, four seconds later.
 */
#include "chapters/beauty/spa/cucumber_slices.h"

#include "chapters/beauty/spa/spa_view.h"
#include "engine/base/log.h"

namespace kh {
namespace {

constexpr Vec2 kEyes[] = {{408, 477}, {571, 469}};
constexpr Vec2 kLanding{kEyes[1].x, -300};

}  // namespace

CucumberSlices::CucumberSlices(SpaView& spa) : Treatment(spa) {
  for (std::size_t eye = 0; eye < slices_.size(); ++eye) {
    slices_[eye] = &createSprite(spa.face(), "SpaToolUse9.png", kEyes[eye], SpaFace::kHairZ + 1);
    slices_[eye]->setVisible(false);
  }
}

void CucumberSlices::use(SpaTool tool, FingerMove /*move*/) {
  const Rect inHand = spa_.moveTool(tool).boundingBox();
  const auto free = std::ranges::find_if(slices_, [&](const Sprite* slice) {
    // Visibility is the record of which eyes are covered, so a covered eye takes no second slice.
    return !slice->isVisible() && inHand.intersects(slice->boundingBox());
  });
  if (free == slices_.end()) return;

  (*free)->setVisible(true);
  audio().playEffect("Cucumber put.mp3");
  park(spa_.moveTool(tool)).setVisible(false);
  spa_.panel().useUpSlice();
  spa_.letGo();
  if (std::ranges::all_of(slices_, &Sprite::isVisible)) rest();
}

void CucumberSlices::rest() {
  spa_.playVocal("Wow!!.mp3");
  logDebug("Cucumber Done");
  spa_.DisableTouch();
  spa_.finish(SpaTool::Cucumber, {485, 472});
  for (Sprite* slice : slices_) slice->run(sequence(delay(2), moveTo(1, kLanding)));
  // The slices wait 2 seconds and fall for 1, so at 4 they are out of sight and reset can put them
  // back unseen.
  slices_[0]->after(4, [this] { wake(); });
}

void CucumberSlices::wake() {
  if (!spa_.isAllDone()) spa_.EnableTouch();
  spa_.face().CharacterEyeBlink();
  reset();
  spa_.panel().setLocked(SpaTool::Cucumber, true);
  usedUp_ = true;
}

void CucumberSlices::reset() {
  for (std::size_t eye = 0; eye < slices_.size(); ++eye) {
    slices_[eye]->stopAllActions();
    slices_[eye]->setPosition(kEyes[eye]).setVisible(false);
  }
  spa_.panel().restockSlices();
}

}  // namespace kh
