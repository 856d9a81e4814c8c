#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace kh {

/// Pixels in memory with straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int w, int h, Color fill = kTransparent)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  /// Reads a PNG or JPEG file's bytes. On failure `reason` says why. Any thread may call it.
  static std::optional<Image> decode(std::string_view bytes, std::string& reason);

  /// The pixel in column `x` of row `y`, counted from the top.
  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Writes an 8-bit RGBA PNG, replacing `path` in one step. A failure is logged and gives false. Any
  /// thread may call it.
  [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
};

}  // namespace kh
