/*
 * Rasterises letters on demand and packs their pictures into texture pages. `glyph` looks up a
 * letter and phase; if new, it gets an oversampled coverage map from the face, finds its ink,
 * averages it down to pixels and lets `store` place the picture. References to glyphs and pointers
 * to pages stay valid as more are added, because neither the map nor the deque moves its elements
 * when it grows.
 */
#include "engine/text/glyph_atlas.h"

#include <climits>
#include <utility>

namespace kh {
namespace {

constexpr int kEmsPerPageSide = 6;
constexpr int kLargestPageSide = 384;

/// Pixel columns and rows, the ends excluded.
struct Extent {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = 0;
  int bottom = 0;
};

// Without ink `right` stays 0, which `glyph` tests; any ink makes it at least 1.
Extent inkOf(const Coverage& coverage) {
  Extent ink;
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (coverage.values[y * coverage.width + x] == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

// Plain division rounds towards zero and would put -1 / 4 in pixel 0; this gives (-1 - 3) / 4 =
// -1. `divisor` must be positive.
int floorDivide(int value, int divisor) { return (value - (value < 0 ? divisor - 1 : 0)) / divisor; }

/// The mean of the square of `side` samples from (`left`, `top`).
std::uint8_t average(const Coverage& coverage, int left, int top, int side) {
  int sum = 0;
  for (int y = std::max(top, 0); y < std::min(top + side, coverage.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + side, coverage.width); ++x) {
      sum += coverage.values[y * coverage.width + x];
    }
  }
  // Samples outside the map count as clear, since the divisor stays the full square: 8 of 16
  // samples at 255 give 127.
  return static_cast<std::uint8_t>(sum / (side * side));
}

}  // namespace

GlyphSize GlyphSize::nearest(Vec2 em, float spread) {
  const int oversampling = em.y <= 20 ? 4 : em.y <= 96 ? 2 : 1;
  const auto samples = [&](float pixels) {
    // A positive size never rounds to nothing. At 10.3 pixels and a factor of 4, 41.2 becomes 41
    // samples, or 10.25 pixels.
    return pixels > 0 ? std::max(1, static_cast<int>(std::lround(pixels * static_cast<float>(oversampling))))
                      : 0;
  };
  return {{samples(em.x), samples(em.y), samples(spread)}, oversampling};
}

GlyphAtlas::GlyphAtlas(std::shared_ptr<Typeface> face, GlyphSize size)
    : face_(std::move(face)), size_(size) {}

const Glyph& GlyphAtlas::glyph(char32_t letter, int phase) {
  // The phase takes the low 8 bits, so it must lie between 0 and 255; phases below the
  // oversampling do.
  const auto [entry, isNew] = glyphs_.try_emplace(letter << 8 | phase);
  if (!isNew) return entry->second;

  const Coverage coverage = face_->rasterise(letter, size_.raster);
  const Extent ink = inkOf(coverage);
  // The entry stays with its null page, so a blank letter is not rasterised again.
  if (ink.right == 0) return entry->second;

  // In pixels from the pen, with a clear one all round so that filtering finds no neighbour.
  const int step = size_.oversampling;
  // Starting the pixel grid `phase` samples earlier shifts the ink right by as many.
  const int originX = coverage.penX - phase;
  // With a step of 4 and ink from sample -3 to 9, the ink covers pixels -1 to 2 and the box runs
  // from -2 to 4, its end excluded.
  const Extent box{floorDivide(ink.left - originX, step) - 1, floorDivide(ink.top - coverage.penY, step) - 1,
                   floorDivide(ink.right - 1 - originX, step) + 2,
                   floorDivide(ink.bottom - 1 - coverage.penY, step) + 2};
  Image picture(box.right - box.left, box.bottom - box.top, kWhite);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      picture.at(x - box.left, y - box.top).a =
          average(coverage, originX + x * step, coverage.penY + y * step, step);
    }
  }
  // Rows count downwards but offsets upwards, hence the minus sign.
  return entry->second = store(std::move(picture), {box.left, -box.bottom});
}

Glyph GlyphAtlas::store(Image picture, Vec2 offset) {
  // The em is in samples, so the division brings it back to pixels: 80 samples at a factor of 4
  // give a side of 120.
  const int side = std::min(kEmsPerPageSide * size_.raster.emHeight / size_.oversampling, kLargestPageSide);
  const auto fits = [&] {
    return !pages_.empty() && static_cast<float>(nextX_ + picture.width) <= pages_.back().size().width &&
           static_cast<float>(rowTop_ + picture.height) <= pages_.back().size().height;
  };
  // Tries the current row, then a new row below its tallest picture, then a new page. A picture
  // larger than `side` gets a page that grows to fit it.
  if (!fits()) {
    nextX_ = 0;
    rowTop_ = rowBottom_;
  }
  if (!fits()) {
    pages_.emplace_back(Size(std::max(side, picture.width), std::max(side, picture.height)));
    rowTop_ = rowBottom_ = 0;
  }

  // The place and size must be noted before `nextX_` advances and the picture is moved away.
  const Glyph glyph{&pages_.back(), {nextX_, rowTop_, picture.width, picture.height}, offset};
  const int x = std::exchange(nextX_, nextX_ + picture.width);
  rowBottom_ = std::max(rowBottom_, rowTop_ + picture.height);
  glyph.page->write(x, rowTop_, std::move(picture));
  return glyph;
}

}  // namespace kh
