#include "chapters/common/porch.h"

#include "runtime/factories.h"

namespace kh {

void addPorch(Node& parent) {
  constexpr int kRoomZ = kBehindTheWindowsZ - 1;
  createBackground(parent, "RTB_Outside_BG.png");
  createSprite(parent, "RTB_Outside_Plant.png", {515, 192});
  createSprite(parent, "RTB_Outside_Staircase.png", {513, 181});
  createSprite(parent, "RTB_Outside_DoorBell.png", {638, 532});
  createSprite(parent, "RTB_Outside_Window1.png", {843, 551}, kRoomZ);
  createSprite(parent, "RTB_Outside_Window2.png", {180, 550}, kRoomZ);
  createSprite(parent, "RTB_Outside_DustBin.png", {87, 119});
  for (const Vec2 point : {Vec2(20, 664), Vec2(1002, 663)}) {
    Sprite& lantern = createSprite(parent, "RTB_Outside_Light1.png", point);
    createSprite(lantern, "RTB_Outside_Light2.png", lantern.size().centre() - Vec2(0, 40));
  }
}

}  // namespace kh
