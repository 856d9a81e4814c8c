/*
 * Runs the real window loop on SDL events and checks what reaches the game. The fixture is both
 * the stage and the Application handed to `runInWindow`, so background and foreground calls land
 * in `heard` next to touches and keys. A test must queue a quit event, or the loop would not
 * return.
 */
#include "host/desktop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/canvas.h"
#include "support/stage.h"

namespace kh {
namespace {

using testing::ElementsAre;

/// The window's loop, fed with SDL's own events.
class DesktopTest : public Stage, public Application {
 protected:
  bool launch() override { return true; }
  void enterBackground() override { heard.emplace_back("background"); }
  void enterForeground() override { heard.emplace_back("foreground"); }

  // Adds straight to the queue, past the event filter and watchers that SDL_PushEvent would run.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0), 1); }

  static void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    const Uint32 window = SDL_GetWindowID(SDL_RenderGetWindow(canvas().renderer().get()));
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
      event.motion = {type, 0, window, 0, 0, x, y, 0, 0};
    } else {
      event.button = {type, 0, window, 0, button, 0, 1, 0, x, y};
    }
    push(event);
  }

  std::vector<std::string> heard;
};

TEST_F(DesktopTest, MouseEscapeAndMinimisingReachTheGame) {
  const auto note = [this](const char* what) {
    return [this, what](const Touch& touch) {
      heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.location.x, touch.location.y));
      return true;
    };
  };
  director().setWinSize({1024, 768});
  scene().listenToTouches({note("began"), note("moved"), note("ended")});
  scene().listenToKeys({[this] { heard.emplace_back("back"); }});

  // The first restore has no minimise before it and must go unreported.
  for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    push({.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}});
  }
  pushMouse(SDL_MOUSEMOTION, 5, 5);
  pushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  pushMouse(SDL_MOUSEBUTTONDOWN, 80, 60);
  // Eighty motions wait in the queue together, yet the game hears one move, to the last position.
  for (int x = 81; x <= 160; ++x) pushMouse(SDL_MOUSEMOTION, x, 240);
  pushMouse(SDL_MOUSEBUTTONUP, 160, 240);
  push({.key = {SDL_KEYUP, 0, 0, 0, 0, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}}});
  push({.type = SDL_QUIT});
  runInWindow(*this);
  // One window pixel is 3.2 board units and y is flipped: (80, 60) gives 80 * 3.2 = 256 and 768 -
  // 192 = 576.
  EXPECT_THAT(heard,
              ElementsAre("background", "foreground", "began 256 576", "moved 512 0", "ended 512 0", "back"));
}

TEST_F(DesktopTest, AfterAStallOnlyAFewStepsAreCaughtUp) {
  scene().after(0, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    push({.type = SDL_QUIT});
  });
  runInWindow(*this);
  EXPECT_GT(director().stepCount(), 2u);
  // At 60 steps a second the stall is worth 18 steps; the loop must drop most of them.
  EXPECT_LE(director().stepCount(), 8u);
}

}  // namespace
}  // namespace kh
