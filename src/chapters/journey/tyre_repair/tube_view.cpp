/*
 * Takes the player through five tools and then the pump. A press picks up the current tool, and
 * dragging uses it on the first puncture that still takes it and is within reach. When both
 * punctures are done with a tool, finishToolIfDone unlocks the next one, or brings in the pump
 * after the strips. Putting the pump on the valve swaps the limp tube for the firm one, tells the
 * owner and lets the view remove itself.
 */
#include "chapters/journey/tyre_repair/tube_view.h"

#include <utility>

#include "chapters/common/cooldown.h"
#include "chapters/common/marks.h"

namespace kh {
namespace {

struct ToolRow {
  Vec2 inPanel;
  std::string_view usePicture;
  Vec2 anchor;
  std::string_view prompt;
  std::string_view rubSound = {};
  float rubSoundSeconds = 0;
};

// One row per RepairTool in the enum's order, since toolIndex picks the row as well as the icon.
constexpr ToolRow kTools[] = {
    {{63.51, 488.19}, "PuncturePanelToolUse_1_1.png", {0.5, 0.5}, "Remove spikes.mp3"},
    {{65.5, 387.36},
     "PuncturePanelToolUse_2.png",
     {0.5, 0.2},
     "Wipe the punctured area of the tube.mp3",
     "towel clean.mp3",
     1.2f},
    {{65.5, 288.52}, "PuncturePanelToolUse_3.png", {0.5, 0.2}, "Rub the brush.mp3", "brush rub.mp3", 1.23f},
    {{66.5, 190.68}, "PuncturePanelToolUse_4.png", {0.9, 0.9}, "Apply gum solution.mp3"},
    {{65.5, 95.84}, "PuncturePanelToolUse_5.png", {0.9, 0.2}, "Now apply strips.mp3"},
};

// The tool panel takes the menu button's corner.
constexpr float kMenuShift = 150;

constexpr Vec2 kPumpHome{632.8, 553.72};
constexpr Vec2 kPumpAway = kPumpHome + Vec2(0, 600);
constexpr Vec2 kPumpOnValve{553.93, 431.92};
constexpr Rect kPumpGrip{530, 550, 210, 70};
constexpr float kPumpLowest = 360;
constexpr Vec2 kValve{469.07, 459.88};

}  // namespace

TubeView::TubeView(Workshop& workshop, std::function<void()> onPumping)
    : workshop_(workshop),
      scene_(workshop.scene),
      onPumping_(std::move(onPumping)),
      background_(createSprite(*this, "Phase12_Puncture_bg2.png", winCentre(), 1)),
      limpTube_(createSprite(*this, "P12_Puncture_Tube1.png", {625.81, 427.93}, 1)),
      firmTube_(createSprite(*this, "P12_Puncture_Tube2.png", {636.8, 429.92}, 2)),
      panel_(createSprite(*this, "CommonPennal.png", {88.7f - wideMargin(), 419.94}, 2)),
      punctures_(addPunctures(*this)),
      pump_(createSprite(*this, "Phase12_Puncture_TyrePump.png", kPumpAway, 2)) {
  firmTube_.setOpacity(0);
  pump_.setAnchor({0.3, 0});
  for (int number = 1; const ToolRow& tool : kTools) {
    Sprite& picture =
        createSprite(panel_, getFormatedString("PuncturePanelTool_%d.png", number++), tool.inPanel, 2);
    const Size size = picture.size();
    // The tick sits low and to the right: on a 100 by 80 picture it is at (70, 10).
    icons_.push_back({picture, addTick(picture, {size.width - 30, size.height / 2 - 30}, 1)});
    // All icons start grey, and offerTool whitens the one whose turn it is.
    picture.setColor(kGreyed);
  }
}

void TubeView::start() {
  // inflate shifts the menu back by the same amount, so the two calls must stay paired.
  scene_.settingPanel().shiftMenu(kMenuShift);
  offerTool();
}

void TubeView::press(Vec2 point) {
  if (isPatched_) return pickPump(point);
  // Icons are children of the panel, so the point goes through world space into the panel's. Only
  // the current tool's icon responds.
  if (icon().contains(panel_.toLocal(toWorld(point)))) pickTool(point);
}

void TubeView::drag(Vec2 point) {
  // The pump must be checked first, because held_ is null while it is carried.
  if (holdsPump_) return carryPump(point);
  held_->setPosition(point + Vec2(0, tool_ == RepairTool::Pliers ? 0 : wideMargin() / 2));
  scene_.HideUI();
  for (Puncture& puncture : punctures_) {
    // Leaves the loop after one use. Pulling, gluing and patching clear held_, which the next
    // round would dereference.
    if (puncture.takes(tool_) && puncture.isReachedBy(tool_, held_->boundingBox())) return useTool(puncture);
  }
}

void TubeView::release() {
  if (held_) {
    putToolBack();
    hideHints();
  } else {
    holdsPump_ = false;
    scene_.TouchMethod(0.5f);
    pump_.run(backOut(moveTo(0.2f, kPumpHome)));
  }
}

void TubeView::offerTool() {
  icon().setColor(kWhite);
  scene_.PlayVocal_G(kTools[toolIndex()].prompt, 1);
  constexpr Vec2 kBelow{0, -30};
  workshop_.hint().OneWayHintAnimation(1, toLocal(panel_.toWorld(icon().position())) + kBelow,
                                       punctures_[0].nail.position() + kBelow, kUntilHidden, 3);
}

void TubeView::pickTool(Vec2 point) {
  TapSound();
  workshop_.hint().HideHint();
  // The icon vanishes while its tool is in the hand, and putToolBack restores it.
  icon().setScale(0);
  held_ = &createSprite(*this, kTools[toolIndex()].usePicture, point, 10);
  held_->setAnchor(kTools[toolIndex()].anchor);
  if (tool_ == RepairTool::Gum) {
    gumDrop_ = &createSprite(*held_, "PuncturePanelToolUse_4_1.png", {11.26, 17.19}, -10);
    gumDrop_->setAnchor({1, 1}).setScale(0);
  }
  // Arrows go only to punctures that still need this tool.
  for (std::size_t k = 0; k < punctures_.size(); ++k) {
    if (!punctures_[k].takes(tool_)) continue;
    workshop_.hint(k).ShowArrowHint(punctures_[k].spotFor(tool_).position() + Vec2(0, 60), 90, 0.1f, Bob::Up);
  }
}

void TubeView::useTool(Puncture& puncture) {
  hideHints();
  switch (tool_) {
    case RepairTool::Pliers: return pull(puncture);
    case RepairTool::Towel:
    case RepairTool::Brush: return rub(puncture);
    case RepairTool::Gum: return glue(puncture);
    case RepairTool::Strips: return patch(puncture);
  }
}

Sprite& TubeView::letGoOfTool() {
  scene_.ShowUI();
  // The drop is a child of the held tool and goes with it, so its pointer is cleared too.
  gumDrop_ = nullptr;
  // With held_ cleared, isHolding turns false and the finger's further moves and its release are
  // ignored.
  return *std::exchange(held_, nullptr);
}

void TubeView::putToolBack() {
  letGoOfTool().removeFromParent();
  icon().setScale(1);
}

void TubeView::finishToolIfDone() {
  if (!std::ranges::all_of(punctures_, [this](const Puncture& each) { return each.isDoneWith(tool_); }))
    return;
  // Only the towel and the brush are still in the hand here. The other tools were let go when they
  // were used.
  if (held_) putToolBack();
  if (tool_ == RepairTool::Brush) {
    // The strokes end at 250 or 252, so both spots are brought to full opacity.
    for (const Puncture& puncture : punctures_) puncture.dust.setOpacity(255);
  }
  icon().setColor(kGreyed);
  icons_[toolIndex()].tick.setVisible(true);
  // Returning here also keeps tool_ from running past the last tool.
  if (tool_ == RepairTool::Strips) return offerPump();
  tool_ = static_cast<RepairTool>(toolIndex() + 1);
  offerTool();
}

void TubeView::hideHints() const {
  for (std::size_t k = 0; k < punctures_.size(); ++k) workshop_.hint(k).HideHint();
}

void TubeView::pull(const Puncture& puncture) {
  scene_.TouchMethod(puncture.moves.pullLockSeconds);
  puncture.pullNail();
  // pullNail shows pliers of its own, so the dragged ones go at once.
  letGoOfTool().removeFromParent();
  // The check waits for the 2.3 s pull to end. Both lock times, 4.5 s and 3.5 s, are longer than
  // this delay, so the icon is back before the next touch.
  icon().run(sequence(delay(2.5f), scaleTo(0, 1), [this] { finishToolIfDone(); }));
}

void TubeView::rub(const Puncture& puncture) {
  const ToolRow& tool = kTools[toolIndex()];
  if (startCooldown(background_, tool.rubSoundSeconds)) game.TagSFX = audio().playEffect(tool.rubSound);
  // Most strokes stop here. Only the one that finishes the spot goes on to celebrate and check for
  // the next tool.
  if (!puncture.rub(tool_)) return;
  background_.stopAllActions();
  audio().stopEffect(game.TagSFX);
  Workshop::celebrate(puncture.spotFor(tool_));
  finishToolIfDone();
}

void TubeView::glue(Puncture& puncture) {
  // Must come before letGoOfTool, which clears gumDrop_.
  gumDrop_->run(scaleTo(0.12f, 1));
  letGoOfTool().setPosition(puncture.moves.gumPosition).run(sequence(delay(1), removeSelf()));
  // Set at once although the glue takes a second to fade in, because finishToolIfDone asks for it
  // below.
  puncture.isGlued = true;
  puncture.glue.run(fadeIn(1));
  Workshop::celebrate(puncture.glue);
  audio().playEffect("liquid apply_tube.mp3");
  // Has to run before finishToolIfDone, which may advance tool_ and so change what icon() returns.
  icon().run(sequence(delay(1), scaleTo(0, 1)));
  finishToolIfDone();
}

void TubeView::patch(const Puncture& puncture) {
  puncture.patch.setVisible(true);
  audio().playEffect("stripe apply.mp3");
  Workshop::celebrate(puncture.patch);
  putToolBack();
  finishToolIfDone();
}

void TubeView::offerPump() {
  // From now on press goes to the pump instead of the tool icons.
  isPatched_ = true;
  scene_.TouchMethod(0.5f);
  pump_.setPosition(kPumpHome);
  workshop_.hint().ShowTapHintHand(kPumpHome, 0, 0.7f);
  scene_.PlayVocal_G("Blow air in the tube.mp3", 0.5f);
}

void TubeView::pickPump(Vec2 point) {
  // The picture alone isn't enough: the touch must also fall in the grip's rectangle.
  if (!pump_.contains(point) || !kPumpGrip.contains(point)) return;
  workshop_.hint().HideHint();
  holdsPump_ = true;
  pump_.setPosition(point);
  TapSound();
  workshop_.hint().ShowArrowHint({542.03, 447.9}, 190, 0.1f, Bob::Left);
}

void TubeView::carryPump(Vec2 point) {
  // The pump stops at its lowest height: a finger at y 300 leaves it at 360.
  pump_.setPosition({point.x, std::max(point.y, kPumpLowest)});
  const Rect body = pump_.boundingBox();
  // The nozzle is a 50 by 50 box about the lower left corner. With that corner at (490, 420) it
  // spans x 460 to 510 and y 420 to 470, which takes in the valve.
  if (Rect(body.x - 30, body.y, 50, 50).contains(kValve)) inflate();
}

void TubeView::inflate() {
  // Let go first, so that later moves of the same finger can't pull the pump off the valve or
  // inflate twice.
  holdsPump_ = false;
  scene_.ShowUI();
  scene_.TouchMethod(3.5f);
  workshop_.hint().HideArrowHint();
  audio().playEffect("tire air fill.mp3");
  pump_.setPosition(kPumpOnValve).run(sequence(delay(3), place(kPumpAway)));
  firmTube_.run(fadeIn(2));
  limpTube_.run(fadeOut(2));
  Workshop::celebrate(limpTube_);
  // Leaves time for the pump's 3 s on the valve and the 2 s fades before the view disappears.
  run(sequence(delay(3.5f), removeSelf()));
  scene_.settingPanel().shiftMenu(-kMenuShift);
  onPumping_();
}

}  // namespace kh
