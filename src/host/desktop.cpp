/*
 * Drives the game from SDL. A loop sleeps until a step is nearly due, passes on the waiting
 * events, runs the steps that are due and draws once. Steps have a fixed length, so game time
 * follows the clock and not the display's rate. Events come before steps, so a press can count in
 * the same round. Closing the window ends the director, and the loop stops when it next looks.
 */
#include "host/desktop.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/director.h"

namespace kh {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStep =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStepSeconds));
constexpr int kMostStepsAfterStall = 4;
// A step this nearly due is taken now, so that a 60 Hz display's jitter does not skip and double steps.
constexpr auto kSlack = kStep / 4;
constexpr int kMouseFinger = 0;

class Desktop {
 public:
  explicit Desktop(Application& application) : application_(application) {}

  void run() {
    auto due = Clock::now();
    while (!director().hasEnded()) {
      std::this_thread::sleep_until(due - kSlack);
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      const auto now = Clock::now();
      // After a stall `due` is moved up to three steps before now, so the loop below takes the
      // steps due at 3, 2, 1 and 0 steps before now: four in all. The time before that is dropped,
      // so the game falls behind rather than racing to catch up.
      due = std::max(due, now - kStep * (kMostStepsAfterStall - 1));
      for (; due - kSlack <= now; due += kStep) director().step();
      // In the background the game still steps at its usual pace but draws nothing.
      if (inBackground_) continue;
      director().draw();
      canvas().present();
    }
  }

 private:
  // From fractions of the window, y down.
  static Vec2 toWorld(float across, float down) {
    const Size world = director().winSize();
    return {across * world.width, (1 - down) * world.height};
  }

  static Vec2 mouseToWorld(Uint32 windowId, int x, int y) {
    // These stay at 1 if SDL no longer knows the window, so the division below holds.
    int width = 1, height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    return toWorld(static_cast<float>(x) / static_cast<float>(width),
                   static_cast<float>(y) / static_cast<float>(height));
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: director().end(); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
      case SDL_MOUSEMOTION:
        input().move(kMouseFinger, mouseToWorld(event.motion.windowID, event.motion.x, event.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: handleFinger(event.tfinger); break;
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
          input().releaseBackKey();
        break;
      case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
      default: break;
    }
  }

  static void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 location = mouseToWorld(event.windowID, event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      input().press(kMouseFinger, location);
    } else {
      input().release(kMouseFinger, location);
    }
  }

  void handleFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but not as places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 location = toWorld(event.x, event.y);
    // SDL's finger ids can be any number, so each touch gets a small one, counted up from 1 as the
    // mouse has 0. It is given up when the finger lifts: the same id coming back gets the next
    // number, not its old one.
    const auto [entry, isNew] = fingers_.try_emplace(event.fingerId, lastFinger_ + 1);
    if (isNew) ++lastFinger_;
    if (event.type == SDL_FINGERDOWN) input().press(entry->second, location);
    if (event.type == SDL_FINGERMOTION) input().move(entry->second, location);
    if (event.type == SDL_FINGERUP) {
      input().release(entry->second, location);
      fingers_.erase(entry);
    }
  }

  void handleWindow(Uint8 change) {
    // The flag keeps the two calls in turn: a repeated event, or a restore from a maximised
    // window, tells the application nothing. Maximized counts as a return too, since a minimised
    // window can go straight to it.
    if (change == SDL_WINDOWEVENT_MINIMIZED && !inBackground_) {
      inBackground_ = true;
      application_.enterBackground();
    } else if ((change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) && inBackground_) {
      inBackground_ = false;
      application_.enterForeground();
    }
  }

  Application& application_;
  std::map<SDL_FingerID, int> fingers_;
  int lastFinger_ = kMouseFinger;
  bool inBackground_ = false;
};

}  // namespace

void runInWindow(Application& application) { Desktop(application).run(); }

}  // namespace kh
