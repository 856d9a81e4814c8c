#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace kh {

/// Letters are rasterised larger by a whole factor and averaged down. That gives sizes between whole
/// pixels, and a picture of each letter for every such fraction of a pixel that its pen may stand at.
struct GlyphSize {
  RasterSize raster;
  int oversampling = 1;

  /// The nearest to an em of `em` pixels with letters grown by `spread` pixels.
  static GlyphSize nearest(Vec2 em, float spread);
  bool operator==(const GlyphSize&) const = default;
};

/// A white letter on a page of an atlas.
struct Glyph {
  /// Null for a letter without ink.
  Texture* page = nullptr;
  Rect source;
  /// From the pen's pixel corner to the lower left of the picture, y up.
  Vec2 offset;
};

/// The letters of one face at one size, each rasterised when first asked for.
class GlyphAtlas {
 public:
  GlyphAtlas(std::shared_ptr<Typeface> face, GlyphSize size);

  bool holds(const Typeface& face, GlyphSize size) const { return face_.get() == &face && size_ == size; }
  const GlyphSize& size() const { return size_; }

  /// The letter for a pen that stands `phase` / oversampling of a pixel right of a pixel's edge.
  const Glyph& glyph(char32_t letter, int phase);

 private:
  Glyph store(Image picture, Vec2 offset);

  std::shared_ptr<Typeface> face_;
  GlyphSize size_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::deque<Texture> pages_;
  // Pages fill in rows from the top.
  int nextX_ = 0;
  int rowTop_ = 0;
  int rowBottom_ = 0;
};

}  // namespace kh
