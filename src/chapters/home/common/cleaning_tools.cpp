/*
 * Lets stains be rubbed away with tools taken from a sliding panel. pick() sets held_, drag()
 * moves the tool and fades the stains it meets, and both ways of ending, finish() and release(),
 * go through putBack(), which clears held_ and returns the panel. Progress is kept in the opacity
 * of the stains alone, where 0 means gone. firstStain() therefore tells whether a tool has work
 * left, where its ghost should rub, and when the whole activity is over.
 */
#include "chapters/home/common/cleaning_tools.h"

#include <utility>

#include "chapters/common/cooldown.h"
#include "chapters/common/marks.h"

namespace kh {
namespace {

constexpr int kGhostOpacity = 150;
// A stain this faint counts as gone.
constexpr int kFaintest = 9;

}  // namespace

const Sprite* CleaningTools::Tool::firstStain() const {
  const auto stain = std::ranges::find_if(stains, [](const Sprite* each) { return each->opacity() > 0; });
  return stain == stains.end() ? nullptr : *stain;
}

CleaningTools::CleaningTools(HouseworkScene& scene, const Layout& layout, std::function<void()> onClean)
    : scene_(scene),
      layout_(layout),
      onClean_(std::move(onClean)),
      panel_(scene.add<Layer>(layout.panelZ)),
      collider_(createSprite(scene, "Setting_Menu.png", OffscreenPosition, -100)),
      soundClock_(scene.add<Node>(0)) {
  panel_.setPosition(panelPosition(layout.away));
  createSprite(panel_, "CommonPennal.png", layout.tray);
  // Never seen: only its extent matters, as the area in which the held tool touches stains.
  collider_.setScale(0.35f).setVisible(false);

  for (const PanelTool& row : layout.tools) {
    const RubTool& kind = row.kind;
    Tool tool{.kind = kind,
              .pauseIfLast = row.pauseIfLast,
              .icon = createSprite(panel_, kind.icon, row.iconPosition),
              .sprite = addToolSprite(kind, kind.grip, 50),
              .ghost = addToolSprite(kind, row.ghostAnchor, layout.ghostZ)};
    tool.ghost.setOpacity(0);
    for (const Stain& stain : row.stains) {
      tool.stains.push_back(&createSprite(scene, stain.picture, stain.position, stain.z));
      tool.stains.back()->setScale(stain.scale);
    }
    tools_.push_back(std::move(tool));
  }
  scene.scheduleEvery("MainDustHint", 2, [this] { MainDustHint(); });
}

Sprite& CleaningTools::addToolSprite(const RubTool& kind, Vec2 anchor, int z) {
  Sprite& sprite = createSprite(scene_, kind.pictures.front(), OffscreenPosition, z);
  sprite.setAnchor(anchor).run(forever(animate({kind.pictures.begin(), kind.pictures.end()}, 0.3f)));
  return sprite;
}

void CleaningTools::bringIn(float delaySeconds) {
  panel_.run(sequence(delay(delaySeconds), backOut(moveTo(0.6f, panelPosition(0)))));
}

// 0 gives the resting place and larger values move the panel further out. On the left edge, 300
// gives x = -(I5_Width + 300).
Vec2 CleaningTools::panelPosition(float beyondEdge) const {
  const float outwards = static_cast<float>(game.I5_Width) + beyondEdge;
  return {layout_.edge == Edge::Left ? -outwards : outwards, 0};
}

void CleaningTools::slidePanelTo(float beyondEdge) {
  // A slide still under way, or bringIn() itself, would otherwise pull against the new move.
  panel_.stopAllActions();
  panel_.run(moveTo(layout_.slideSeconds, panelPosition(beyondEdge)));
}

// Every ghost rubs at its next stain; only the held tool's can be seen.
void CleaningTools::MainDustHint() {
  for (Tool& tool : tools_) {
    const Sprite* stain = tool.firstStain();
    if (!stain) continue;
    const Vec2 centre = stain->position();
    const Vec2 sweep(tool.kind.ghostSweep, 0);
    // One pass takes 0.8 + 0.8 + 0.4 = 2 s, the interval at which it is scheduled, so a pass ends
    // as the next is due.
    tool.ghost.run(sequence(place(centre), moveTo(0.8f, centre - sweep), moveTo(0.8f, centre + sweep),
                            moveTo(0.4f, centre)));
  }
}

bool CleaningTools::pick(Vec2 point) {
  // Icons are children of the panel, so the touch is converted first. With the panel at rest on
  // the left, a touch at x = 81 - I5_Width becomes 81.
  const Vec2 inPanel = point - panel_.position();
  const auto tool = std::ranges::find_if(
      tools_, [inPanel](const Tool& each) { return each.icon.contains(inPanel) && each.firstStain(); });
  if (tool == tools_.end()) return false;
  // Points into tools_, which is filled in the constructor and must not grow afterwards, or this
  // pointer would dangle.
  held_ = &*tool;
  tool->ghost.setOpacity(kGhostOpacity);
  slidePanelTo(layout_.aside);
  scene_.handHint().HideHint();
  TapButtonSound();
  tool->sprite.setPosition(point);
  tool->icon.setVisible(false);
  scene_.HideUI();
  // exchange() returns the old flag and sets it, so the advice is heard only the first time this
  // tool is taken.
  if (!std::exchange(tool->explained, true)) scene_.explain(tool->kind.advice);
  return true;
}

void CleaningTools::drag(Vec2 point) {
  if (!held_) return;
  held_->sprite.setPosition(point);
  // The stains are tested at the tool's working end, not under the finger.
  collider_.setPosition(point + held_->kind.reach);
  for (Sprite* stain : held_->stains) {
    if (stain->opacity() > 0 && stain->overlaps(collider_)) rub(held_->kind, *stain);
  }
  // Checked after the loop, because finish() clears held_, which the loop still uses.
  if (!held_->firstStain()) finish(*held_);
}

void CleaningTools::rub(const RubTool& kind, Sprite& stain) {
  // Every move over the stain takes off the same amount, however long the move. With a strength of
  // 50, for example, 255 falls to 5 at the fifth move, which is within kFaintest.
  stain.setOpacity(stain.opacity() - kind.strength);
  // Moves come far more often than the sound should, so it starts only when the clock is free. The
  // id is kept for putBack() to stop it.
  if (startCooldown(soundClock_, kind.soundSeconds)) game.TagSFX = audio().playEffect(kind.sound);
  if (stain.opacity() > kFaintest) return;

  // Must be exactly 0: firstStain() looks for any opacity above 0, so a remainder of 5 would keep
  // the tool from finishing.
  stain.setOpacity(0);
  if (kind.finish == RubTool::Finish::OneBurst) {
    scene_.particles().ResetParticle(Burst::ToolComplete, stain.position());
  } else {
    addSparkles(scene_, stain.position(), 10000);
  }
}

void CleaningTools::finish(Tool& tool) {
  if (tool.kind.finish == RubTool::Finish::PuffEach) audio().playEffect("PARTICLE 1.mp3");
  putBack(tool, 0.5f);
  // putBack() only makes the icon visible again, so it comes back dimmed, and pick() refuses it
  // for want of stains.
  tool.icon.setOpacity(kDimmed);
  CheckPanelToolsComplete(tool);
}

void CleaningTools::release() {
  if (!held_) return;
  scene_.hideObjectHints();
  putBack(*held_, layout_.releasePause);
}

void CleaningTools::putBack(Tool& tool, float pauseSeconds) {
  // Cleared first, so that further moves of the same finger are ignored.
  held_ = nullptr;
  slidePanelTo(0);
  if (layout_.rubSound == RubSound::StopsWithTool) audio().stopEffect(game.TagSFX);
  scene_.Touch_Method(pauseSeconds);
  scene_.ShowUI();
  tool.ghost.setOpacity(0);
  // The icon reappears after 0.3 s, just as the sprite ends its flight and is taken off the
  // screen.
  tool.icon.run(sequence(delay(0.3f), show()));
  tool.sprite.run(sequence(moveTo(0.3f, tool.icon.position()), place(OffscreenPosition)));
}

void CleaningTools::CheckPanelToolsComplete(const Tool& finished) {
  scene_.AppreciationVocal();
  // firstStain() returns a pointer, so any tool with a stain left counts as true and the activity
  // goes on.
  if (std::ranges::any_of(tools_, &Tool::firstStain)) return;
  scene_.Touch_Method(finished.pauseIfLast);
  // putBack() has just started the slide back to rest. The panel waits 0.5 s before leaving, which
  // in the bedroom's layout is longer than that slide of 0.35 s.
  panel_.run(sequence(delay(0.5f), moveTo(layout_.leaveSeconds, panelPosition(layout_.away))));
  // Called without waiting for the panel, so the next activity can begin while it is still
  // leaving.
  onClean_();
}

}  // namespace kh
