/*
 * Creates four control sprites off screen and keeps a pressed flag for each, which release()
 * clears for those under a finger.
 */
#include "chapters/journey/parking/control_buttons.h"

#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh::parking {

ControlButtons::ControlButtons(Node& carPark) {
  for (const char* picture : {"P13_ButtonCarStearing_L.png", "P13_ButtonCarStearing_R.png",
                              "P13_ButtonCarBack.png", "P13_ButtonCarForward.png"}) {
    controls_.push_back({createSprite(carPark, picture, OffscreenPosition, 10)});
  }
}

void ControlButtons::release(Vec2 finger) {
  for (Control& control : controls_) {
    if (control.button.contains(finger)) control.isPressed = false;
  }
}

}  // namespace kh::parking
