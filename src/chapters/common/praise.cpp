/*
 * Rolls the dice on each call and, on a hit, plays one randomly drawn entry, keeping its animation
 * and voice paired.
 */
#include "chapters/common/praise.h"

#include "engine/base/random.h"
#include "frontend/cast.h"
#include "frontend/voice.h"

namespace kh {

bool nowAndThen() { return randomBelow(5) == 2; }

void praiseNowAndThen(Skeleton& figure, std::span<const Praise> praises) {
  if (!nowAndThen()) return;
  const Praise& praise = randomOf(praises);
  perform(figure, {praise.animation});
  playVoice(praise.voice);
}

}  // namespace kh
