#include "engine/text/label.h"

#include <span>

#include "engine/render/canvas.h"
#include "engine/text/font_cache.h"

namespace kh {
namespace {

using Letters = std::span<const PlacedLetter>;

constexpr float kSmallestStockEm = 16;
constexpr float kLargestEm = 256;

/// The em in pixels to rasterise text at that cannot be drawn pixel for pixel. Powers of two keep a
/// growing label to a few atlases, and filtering shrinks by up to half without loss.
float stockEm(float pixels) {
  return std::clamp(std::exp2(std::ceil(std::log2(pixels))), kSmallestStockEm, kLargestEm);
}

/// A glyph and where it goes. A text's stamps are all gathered before any is drawn: a new glyph changes
/// its page, and the device would first have to finish every quad that uses it.
struct Stamp {
  const Glyph* glyph;
  Affine toPixels;
};

/// Upright letters of the atlas's own size, each of their pixels on one of the target's.
std::vector<Stamp> stampsOnPixels(GlyphAtlas& atlas, Letters letters, const Affine& toPixels) {
  const auto phases = static_cast<float>(atlas.size().oversampling);
  const float up = std::copysign(1.f, toPixels.d);
  std::vector<Stamp> stamps;
  stamps.reserve(letters.size());
  for (const PlacedLetter& placed : letters) {
    const Vec2 pen = toPixels(placed.pen);
    const float x = std::round(pen.x * phases) / phases;
    const Glyph& glyph = atlas.glyph(placed.letter, static_cast<int>((x - std::floor(x)) * phases));
    const Vec2 corner(std::floor(x) + glyph.offset.x, std::round(pen.y) + up * glyph.offset.y);
    stamps.push_back({&glyph, {1, 0, 0, up, corner.x, corner.y}});
  }
  return stamps;
}

/// Letters under any transform; a pixel of the atlas is `texel` of the label's units.
std::vector<Stamp> filteredStamps(GlyphAtlas& atlas, Letters letters, const Affine& toPixels, float texel) {
  std::vector<Stamp> stamps;
  stamps.reserve(letters.size());
  for (const PlacedLetter& placed : letters) {
    const Glyph& glyph = atlas.glyph(placed.letter, 0);
    const Vec2 corner = placed.pen + glyph.offset * texel;
    stamps.push_back({&glyph, toPixels * Affine{texel, 0, 0, texel, corner.x, corner.y}});
  }
  return stamps;
}

}  // namespace

Label::Label(std::string_view text, TextStyle style) : wholeText_(text), text_(text) {
  setAnchor({0.5f, 0.5f});
  setStyle(std::move(style));
}

Label& Label::setText(std::string_view text) { return setPartialText(text, text.size()); }

Label& Label::setPartialText(std::string_view text, std::size_t bytes) {
  if (text != wholeText_) {
    wholeText_ = text;
    layOut();
  }
  text_.assign(wholeText_, 0, bytes);
  return *this;
}

Label& Label::setStyle(TextStyle style) {
  style_ = std::move(style);
  face_ = fonts().face(style_.font);
  layOut();
  return *this;
}

void Label::layOut() {
  layout_ = face_ && style_.size > 0 ? layOutText(wholeText_, style_, *face_) : TextLayout{{}, style_.box};
  setSize(layout_.size);
}

void Label::draw(Canvas& canvas, const Affine& toPixels) const {
  const Vec2 scale(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
  const bool isSteady = drawnScale_.value_or(scale) == scale;
  drawnScale_ = scale;

  const Letters shown(layout_.letters.begin(),
                      std::ranges::upper_bound(layout_.letters, text_.size(), {}, &PlacedLetter::bytes));
  const Vec2 em = scale * layout_.em;
  const float longerEm = std::max(em.x, em.y);
  if (shown.empty() || !(std::min(em.x, em.y) >= 1)) return;

  const bool isUpright = toPixels.a > 0 && toPixels.b == 0 && toPixels.c == 0;
  const bool isOnPixels = isSteady && isUpright && longerEm <= kLargestEm;
  const Vec2 rasterEm = isOnPixels ? em : Vec2(1, 1) * stockEm(longerEm);
  const float texel = layout_.em / rasterEm.y;

  const auto paint = [&](std::shared_ptr<GlyphAtlas>& held, float spread, Color color) {
    GlyphAtlas& atlas = keep(held, rasterEm, spread / texel);
    const std::vector<Stamp> stamps =
        isOnPixels ? stampsOnPixels(atlas, shown, toPixels) : filteredStamps(atlas, shown, toPixels, texel);
    for (const auto& [glyph, placement] : stamps) {
      if (glyph->page) canvas.drawImage(*glyph->page, glyph->source, placement, modulate(color, tint()));
    }
  };
  if (style_.outline > 0)
    paint(outlines_, layout_.weight + static_cast<float>(style_.outline), style_.outlineColor);
  paint(letters_, layout_.weight, style_.color);
}

/// Makes `atlas` the one for this size, asking the cache only if it is not that already.
GlyphAtlas& Label::keep(std::shared_ptr<GlyphAtlas>& atlas, Vec2 em, float spread) const {
  const GlyphSize size = GlyphSize::nearest(em, spread);
  if (!atlas || !atlas->holds(*face_, size)) atlas = fonts().atlas(face_, size);
  return *atlas;
}

}  // namespace kh
