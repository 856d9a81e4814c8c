#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name.

namespace kh {

/// How large and how fat letters are rasterised, in pixels.
struct RasterSize {
  int emWidth = 0;
  int emHeight = 0;
  /// How far the shape is grown on every side.
  int spread = 0;

  bool operator==(const RasterSize&) const = default;
};

/// How much of each pixel a letter covers, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  /// Where the pen stands on the baseline, from the top left corner.
  int penX = 0;
  int penY = 0;
  std::vector<std::uint8_t> values;
};

/// One font file. Measures are in ems and unhinted, so a text has the same shape at every size.
class Typeface {
 public:
  /// Null if `bytes` are no scalable font; `reason` then says why.
  static std::shared_ptr<Typeface> open(std::string bytes, std::string& reason);

  /// Use `open`.
  explicit Typeface(std::string bytes);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  float ascent() const { return ascent_; }
  /// From the top of a line to its bottom.
  float height() const { return height_; }
  /// From one baseline to the next.
  float linePitch() const { return linePitch_; }
  bool isBold() const { return bold_; }

  float advance(char32_t letter);
  /// What to add to the advance of `left` when `right` follows it.
  float kerning(char32_t left, char32_t right);

  Coverage rasterise(char32_t letter, RasterSize size);

 private:
  void resize(int emWidth, int emHeight);
  float measure(std::u32string_view letters);
  Coverage render(char32_t letter, int outline);

  std::string bytes_;  // The font reads from these for as long as it is open.
  _TTF_Font* font_ = nullptr;
  RasterSize size_;
  float ascent_ = 0;
  float height_ = 0;
  float linePitch_ = 0;
  bool bold_ = false;
  std::unordered_map<std::uint64_t, float> widths_;
};

}  // namespace kh
