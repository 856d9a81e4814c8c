/*
 * Runs the bridge calls on the host player, without Java, and checks their effect on input, trace
 * and director.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "host/player.h"
#include "runtime/bridge/demo_class.h"
#include "support/temp_folder.h"

namespace kh {
namespace {

TEST(JavaStandIn, HostSwitchesMultiTouchAndQuits) {
  const TempFolder data;
  Player player({.engine = {.assetFolders = {defaultPackFolder()},
                            .writableFolder = data.path(),
                            .headless = true,
                            .sound = false}});
  player.down({100, 100}, 0);
  // Finger 0 stays down throughout, so finger 1 is a second touch and is accepted only while
  // multi-touch is on.
  for (const bool on : {false, true}) {
    demoClass::setMultiTouchOn(on);
    player.down({200, 100}, 1);
    EXPECT_EQ(input().isDown(1), on);
    player.up({200, 100}, 1);
  }

  demoClass::submitScore(7, "top");
  EXPECT_TRUE(player.until(0, "java submitScore top 7"));
  EXPECT_FALSE(director().hasEnded());
  // On the host this call ends the director; on Java it merely fetches the activity.
  demoClass::getInstance();
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace kh
