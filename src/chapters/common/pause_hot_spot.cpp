#include "chapters/common/pause_hot_spot.h"

#include "engine/audio/audio.h"
#include "frontend/popups/exit_popup.h"
#include "runtime/design.h"

namespace kh {

HotSpot::HotSpot(Vec2 point) {
  // A touch on the very point comes back from the squeeze a rounding error away.
  setSize({0.01f, 0.01f}).setPosition(point);
}

PauseHotSpot::PauseHotSpot() : HotSpot({60, winSize().height - 60}) {}

bool PauseHotSpot::press(Vec2 point) {
  if (!contains(point)) return false;
  audio().stopAllEffects();
  audio().playEffect("otherbutton.mp3");
  ExitPopUp::openByPressing(*this, *parent());
  return true;
}

}  // namespace kh
