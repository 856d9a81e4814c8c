#pragma once

#include <algorithm>

#include "engine/scene/director.h"
#include "support/playthrough.h"

namespace kh {

/// How often the game has tried to open that page, whether or not this build has its address.
inline int takeRequestsFor(Playthrough& play, std::string_view page) {
  const auto errors = play.log.takeErrors();
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr(std::string(page))));
  return static_cast<int>(errors.size()) + play.traced(" open http");
}

/// Waits until the level map has come on stage and takes touches.
inline void arriveAtMap(Playthrough& play) {
  play.expectTrace("sendScreen Mossgrove : LevelScreen");
  play.settle();
  play.wait(1.1);
}

/// The same for the title screen.
inline void arriveAtTitle(Playthrough& play) {
  play.expectTrace("sendScreen Kindleheart : MainScreen");
  play.settle();
  play.wait(1.6);
}

}  // namespace kh
