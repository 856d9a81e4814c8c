#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/base/geometry.h"

namespace kh {

struct EngineConfig {
  /// Searched in this order.
  std::vector<std::filesystem::path> assetFolders;
  std::filesystem::path writableFolder;
  Size windowSize{1280, 768};
  std::uint32_t seed = 1;
  /// Draws as ever but shows no window, and opens no web page.
  bool headless = false;
  bool sound = true;
};

/// The machine has no display or no GL. Its text is one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Owns the services. While one exists, `director()`, `input()`, `audio()`, `settings()`, `files()`,
/// `textures()` and `fonts()` reach them, and `canvas()` once the view is open. There is one at a time.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const EngineConfig& config() const { return config_; }

  bool hasView() const;
  /// Opens the window, its canvas and the sound device, or throws StartupError.
  void openView(const std::string& title, const GlAttributes& attributes = {});

  /// Shows a web page in the player's browser, without a shell.
  void openUrl(const std::string& url) const;

  struct Services;

 private:
  EngineConfig config_;
  std::unique_ptr<Services> services_;
};

Engine& engine();

}  // namespace kh
