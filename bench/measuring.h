#pragma once

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/render/canvas.h"

namespace kh {

/// A writable folder that goes when this does. There is one at a time.
class ScratchFolder {
 public:
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("kindleheart-bench-" + std::to_string(getpid()));
};

/// How long `work` takes by the clock.
double milliseconds(auto&& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// The value that `percent` of the values do not exceed; 0 of none.
inline double percentile(std::vector<double> values, std::size_t percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

/// Makes GL finish what was drawn, by reading a pixel back.
inline void finishFrame() {
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  Color pixel;
  SDL_RenderReadPixels(canvas().renderer().get(), &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace kh
