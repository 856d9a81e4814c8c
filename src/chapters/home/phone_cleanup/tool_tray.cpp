/*
 * Swaps a tray icon for a separate sprite while the player uses a tool. Taking a tool only notes
 * it; the first carry hides the icon and brings the sprite in from offscreen, and putting it back
 * glides the sprite home before the icon shows again. Whether the sprite is parked tells whether
 * the tool has left the tray.
 */
#include "chapters/home/phone_cleanup/tool_tray.h"

#include <utility>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

// Stickers comes last in the enum, so its value 6 is also the number of icons; it has no sprite of
// its own, which leaves five in sprites_.
constexpr int kTools = static_cast<int>(PhoneTool::Stickers);
constexpr int kTickTag = 143;

}  // namespace

ToolTray::ToolTray() : PagedTray("PhoneClean_PanelTool_%d.png", kTools) {
  for (int number = 1; number <= kTools; ++number) {
    Node& each = item(number).setOpacity(kDimmed).setTag(number);
    const Vec2 corner{each.size().width - 30, each.size().height / 2 - 30};
    addTick(each, corner, 1).setTag(kTickTag);
  }
  for (int number = 1; Sprite * &each : sprites_) {
    each =
        &createSprite(*this, getFormatedString("PhoneClean_UseTool_%d.png", number++), OffscreenPosition, 10);
  }
  sprite(PhoneTool::Towel).setAnchor({0.5f, 0.7f});
  mist_ = &AddParticle(sprite(PhoneTool::Spray), "PhoneClean_Spray.plist", {145, 405}, Emission::Stopped,
                       WhenDone::Stay, -1);
  mist_->setMotion(ParticleSystem::Motion::WithEmitter).setScaleX(-1);
}

void ToolTray::offer(PhoneTool tool) {
  icon(tool).setOpacity(255);
  beckonWith(static_cast<int>(tool));
}

void ToolTray::DisableTool(PhoneTool tool) {
  icon(tool).setOpacity(kDimmed).childByTag(kTickTag)->setVisible(true);
  stopBeckoning();
}

void ToolTray::take(PhoneTool tool) {
  held_ = tool;
  stow(tool);  // It may still be on its way back.
}

bool ToolTray::isCarrying() const { return held_ && !isParked(sprite(*held_)); }

void ToolTray::carry(Vec2 position) {
  icon(held_.value()).setVisible(false);
  sprite(held_.value()).setPosition(position);
}

void ToolTray::startSpraying() {
  sprite(PhoneTool::Spray)
      .run(forever(animate({"PhoneClean_UseTool_2_2.png", "PhoneClean_UseTool_2.png"}, 0.2f)));
  mist_->restart();
}

void ToolTray::useUp() { stow(held_.value()); }

void ToolTray::putBack() {
  // Asked before held_ is cleared, since isCarrying depends on it; the exchange below throws if
  // nothing is held.
  const bool isOut = isCarrying();
  const PhoneTool tool = std::exchange(held_, std::nullopt).value();
  if (!isOut) return;
  mist_->stop();
  // Ends the spray's pumping, which would otherwise run on through the glide.
  sprite(tool).stopAllActions();
  sprite(tool).run(sequence(moveTo(0.2f, icon(tool).position()), [this, tool] { stow(tool); }));
}

void ToolTray::stow(PhoneTool tool) const {
  park(sprite(tool)).stopAllActions();
  icon(tool).setVisible(true);
}

}  // namespace kh
