#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/text/utf8.h"

namespace kh {
namespace {

// SDL_ttf measures in whole pixels; at this size their rounding does not show.
constexpr int kMeasuringEm = 2048;
// At this many points, the dots per inch are the pixels per em.
constexpr int kPointsPerInch = 72;

float toEms(int measured) { return static_cast<float>(measured) / kMeasuringEm; }

/// Lays `top` over `base`, pen on pen.
void merge(Coverage& base, const Coverage& top) {
  const int dx = base.penX - top.penX;
  const int dy = base.penY - top.penY;
  for (int y = std::max(0, -dy); y < std::min(top.height, base.height - dy); ++y) {
    for (int x = std::max(0, -dx); x < std::min(top.width, base.width - dx); ++x) {
      std::uint8_t& value = base.values[(y + dy) * base.width + x + dx];
      value = std::max(value, top.values[y * top.width + x]);
    }
  }
}

}  // namespace

std::shared_ptr<Typeface> Typeface::open(std::string bytes, std::string& reason) {
  auto face = std::make_shared<Typeface>(std::move(bytes));
  if (!face->font_) {
    reason = std::string("not a font: ") + TTF_GetError();
    return nullptr;
  }
  // A file cut off behind its tables of measures still opens.
  const Coverage sample = face->rasterise(U'x', {16, 16});
  if (face->height_ <= 0 || std::ranges::all_of(sample.values, [](int value) { return value == 0; })) {
    reason = "its letters cannot be drawn";
    return nullptr;
  }
  return face;
}

Typeface::Typeface(std::string bytes) : bytes_(std::move(bytes)) {
  // SDL_ttf counts its users, so a face may outlive the cache that opened it.
  if (TTF_Init() != 0) return;
  font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, kMeasuringEm);
  if (!font_) return;
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  ascent_ = toEms(TTF_FontAscent(font_));
  height_ = toEms(TTF_FontHeight(font_));
  linePitch_ = toEms(TTF_FontLineSkip(font_));
  const char* style = TTF_FontFaceStyleName(font_);
  bold_ = style && std::string_view(style).find("Bold") != std::string_view::npos;
}

Typeface::~Typeface() {
  if (font_) TTF_CloseFont(font_);
  TTF_Quit();
}

float Typeface::advance(char32_t letter) { return measure({&letter, 1}) - measure({}); }

float Typeface::kerning(char32_t left, char32_t right) {
  // SDL_ttf's own kerning query knows only the old table, which newer fonts lack; shaping knows both.
  const char32_t pair[] = {left, right};
  return measure({pair, 2}) - measure({}) - advance(left) - advance(right);
}

/// The width of up to two letters between two bars, which keep overhanging ink out of the measure.
float Typeface::measure(std::u32string_view letters) {
  std::uint64_t key = 1;
  for (const char32_t letter : letters) key = key << 24 | letter;
  const auto [entry, isNew] = widths_.try_emplace(key);
  if (isNew) {
    resize(kMeasuringEm, kMeasuringEm);
    int width = 0;
    TTF_SizeUTF8(font_, ("|" + encodeUtf8(letters) + "|").c_str(), &width, nullptr);
    entry->second = toEms(width);
  }
  return entry->second;
}

Coverage Typeface::rasterise(char32_t letter, RasterSize size) {
  resize(size.emWidth, size.emHeight);
  Coverage body = render(letter, 0);
  if (size.spread == 0) return body;
  Coverage grown = render(letter, size.spread);
  merge(grown, body);
  return grown;
}

void Typeface::resize(int emWidth, int emHeight) {
  if (size_ == RasterSize{emWidth, emHeight}) return;
  size_ = {emWidth, emHeight};
  TTF_SetFontSizeDPI(font_, kPointsPerInch, emWidth, emHeight);
}

/// The letter, or with an `outline` only the band that far to either side of its edge.
Coverage Typeface::render(char32_t letter, int outline) {
  int left = 0;
  int top = 0;
  if (TTF_GlyphMetrics32(font_, letter, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
  const int ascent = TTF_FontAscent(font_);

  if (outline > 0) TTF_SetFontOutline(font_, outline);
  // A shaded surface's palette indices are the coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font_, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (outline > 0) TTF_SetFontOutline(font_, 0);
  if (!surface) return {};

  Coverage coverage{
      surface->w, surface->h, std::max(0, -left) + outline, std::max(ascent, top) + outline, {}};
  coverage.values.reserve(static_cast<std::size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    coverage.values.insert(coverage.values.end(), row, row + surface->w);
  }
  return coverage;
}

}  // namespace kh
