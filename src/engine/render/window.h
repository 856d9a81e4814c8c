#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

struct SDL_Renderer;

namespace kh {

/// Opens a resizable window, or a surface off screen, and returns its GL renderer. The window closes with
/// the renderer. Throws StartupError.
std::shared_ptr<SDL_Renderer> openWindow(const std::string& title, const EngineConfig& config,
                                         const GlAttributes& attributes);

}  // namespace kh
