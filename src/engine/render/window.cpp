/*
 * Starts SDL video, opens a window and creates an OpenGL renderer, returned as the one handle that
 * keeps all three alive. Each deleter holds the object it depends on, so they close in reverse
 * order. A failed step throws StartupError, and what was already opened is released on the way
 * out.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace kh {
namespace {

class Video {
 public:
  explicit Video(bool headless) {
    // Override priority beats a driver named in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw StartupError(fmt::format("no display: {}", SDL_GetError()));
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Finding no display, SDL falls back to a driver that shows nothing.
  static bool fellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable, so a driver chosen on purpose does not
    // count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  }
};

// Must run before the window is created, as SDL applies these attributes at that point.
void request(const GlAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

// SDL's other renderers lack the blend modes that the canvas needs.
SDL_Renderer* createGlRenderer(SDL_Window* window, bool vsync) {
  // Tries the drivers in SDL's order, and the first OpenGL one that can be created wins.
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo driver;
    if (SDL_GetRenderDriverInfo(i, &driver) != 0) continue;
    if (const std::string_view name = driver.name; name != "opengl" && name != "opengles2") continue;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, i, vsync ? SDL_RENDERER_PRESENTVSYNC : 0)) {
      return renderer;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<SDL_Renderer> openWindow(const std::string& title, const EngineConfig& config,
                                         const GlAttributes& attributes) {
  // SDL turns its own batching off when a particular render driver is asked for, as
  // createGlRenderer does.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Keeps a touch from arriving a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // With no event loop to see them, the signals must keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, config.headless ? "1" : "0");
  auto video = std::make_shared<Video>(config.headless);
  if (Video::fellBackToNothing()) throw StartupError("no display: neither X11 nor Wayland answers");

  request(attributes);
  std::shared_ptr<SDL_Window> window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(config.windowSize.width), static_cast<int>(config.windowSize.height),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      [video](SDL_Window* closing) mutable {
        // shared_ptr runs its deleter for a null pointer too, as when no window could be made.
        if (closing) SDL_DestroyWindow(closing);
        video.reset();
      });
  // Headless runs have no display to keep pace with, so they do without vsync.
  SDL_Renderer* renderer = window ? createGlRenderer(window.get(), !config.headless) : nullptr;
  if (!renderer) throw StartupError(fmt::format("no OpenGL: {}", SDL_GetError()));
  // A deleter lives as long as weak references do, so it lets go by hand.
  return {renderer, [window](SDL_Renderer* closing) mutable {
            // The renderer draws into the window, so it must go first.
            SDL_DestroyRenderer(closing);
            window.reset();
          }};
}

}  // namespace kh
