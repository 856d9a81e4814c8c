#include "chapters/common/cooldown.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace kh {

bool startCooldown(Node& clock, float seconds) {
  if (clock.isBusy()) return false;
  clock.run(delay(seconds));
  return true;
}

bool playUnlessBusy(Node& clock, std::string_view file, float seconds) {
  if (!startCooldown(clock, seconds)) return false;
  audio().playEffect(file);
  return true;
}

}  // namespace kh
