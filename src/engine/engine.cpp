/*
 * Builds the services in one block, ties them to the free accessor functions, and takes them down
 * again. The constructor makes all but the canvas, which waits for openView(). The accessors go
 * through two global pointers that are set only while an Engine exists, and they do not check
 * them.
 */
#include "engine/engine.h"

#include <SDL.h>

#include <cassert>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/trace.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/font_cache.h"

namespace kh {
namespace {

Engine* currentEngine = nullptr;
Engine::Services* current = nullptr;

}  // namespace

/// Each may use those above it for as long as it lives.
struct Engine::Services {
  // Settings takes its path from `files`, which must therefore be declared first.
  explicit Services(const EngineConfig& config)
      : files(config.assetFolders, config.writableFolder), settings(files.writableFolder() / "settings.db") {}

  Files files;
  Settings settings;
  Audio audio;
  // Empty until openView(). The members below it are destroyed before it.
  std::optional<Canvas> canvas;
  TextureCache textures;
  FontCache fonts;
  Input input;
  Director director;
};

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), services_(std::make_unique<Services>(config_)) {
  // The services are already built here but `current` is not yet set, so their constructors cannot
  // use the accessors.
  assert(currentEngine == nullptr);
  currentEngine = this;
  current = services_.get();
  seedRandom(config_.seed);
  director().setWinSize(config_.windowSize);
}

Engine::~Engine() {
  // The pointers are cleared only afterwards, so what is destroyed along with the director can
  // still reach the services declared above it.
  services_.reset();
  current = nullptr;
  currentEngine = nullptr;
}

bool Engine::hasView() const { return services_->canvas.has_value(); }

void Engine::openView(const std::string& title, const GlAttributes& attributes) {
  // If openWindow throws, the sound device stays closed.
  services_->canvas.emplace(openWindow(title, config_, attributes));
  // Only now, so that a machine with no display hears that alone, without the sound drivers' complaints.
  if (config_.sound) services_->audio.openDevice();
}

void Engine::openUrl(const std::string& url) const {
  // Traced before the headless check, so a watcher hears of it in either case.
  trace("open", url);
  if (!config_.headless && SDL_OpenURL(url.c_str()) != 0)
    logError("{}: cannot be opened: {}", url, SDL_GetError());
}

Engine& engine() { return *currentEngine; }
Files& files() { return current->files; }
Settings& settings() { return current->settings; }
Audio& audio() { return current->audio; }
// Throws std::bad_optional_access while there is no view.
Canvas& canvas() { return current->canvas.value(); }
TextureCache& textures() { return current->textures; }
FontCache& fonts() { return current->fonts; }
Input& input() { return current->input; }
Director& director() { return current->director; }

}  // namespace kh
