/*
 * Turns text into letters with pen positions. The text is measured once, as an endless line in
 * ems, and wrapping merely cuts that array into spans. Shrinking can therefore try many sizes by
 * wrapping again with the box divided by each em, without measuring anew. The last pass scales the
 * chosen lines to the label's units and aligns them. The spans point into the array of cells,
 * which must outlive them unchanged.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <span>

#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace kh {
namespace {

constexpr float kBoldWeight = 0.018f;  // In ems, for a face that is not bold itself.
constexpr float kShrinkStep = 0.5f;
constexpr float kSmallestEm = 4;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A letter of the text set as one endless line, in ems.
struct Cell {
  char32_t letter;
  float left;
  float right;
  std::size_t bytes;
};

using Line = std::span<const Cell>;

struct Paragraphs {
  std::vector<Line> lines;
  float width = 0;  // In ems.
  bool splitsWord = false;
};

std::vector<Cell> measureCells(std::string_view text, Typeface& face, float weight) {
  std::vector<Cell> cells;
  cells.reserve(text.size());
  float pen = 0;
  for (std::string_view rest = text; !rest.empty();) {
    char32_t letter = takeLetter(rest);
    // Tabs and other control characters become spaces, so lines may wrap at them and nothing is
    // drawn for them.
    if (letter < U' ' && letter != U'\n') letter = U' ';
    const bool isBreak = letter == U'\n';
    if (!isBreak && !cells.empty() && cells.back().letter != U'\n')
      pen += face.kerning(cells.back().letter, letter);
    const float right = isBreak ? pen : pen + face.advance(letter) + 2 * weight;
    // `rest` has already lost this letter, so the difference is where it ends: 2 and then 3 for
    // "éa".
    cells.push_back({letter, pen, right, text.size() - rest.size()});
    pen = right;
  }
  return cells;
}

float widthOf(Line line) { return line.empty() ? 0 : line.back().right - line.front().left; }

// Greedy: `start` is the current line's first cell, `word` the cell after the latest space. With
// letters one em wide and room for 5, "ab cdef" overflows at the "e", breaks at `word` = 3 and
// loses the space, leaving "ab" and "cdef".
Paragraphs wrap(Line cells, float room) {
  Paragraphs text;
  std::size_t start = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    while (end > start && cells[end - 1].letter == U' ') --end;
    text.lines.push_back(cells.subspan(start, end - start));
    text.width = std::max(text.width, widthOf(text.lines.back()));
    start = next;
  };

  std::size_t word = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Demanding `i > start` leaves at least one letter on a line, however narrow the room.
    const auto overflows = [&] { return i > start && cells[i].right - cells[start].left > room; };
    if (cells[i].letter == U'\n') {
      endLine(i, i + 1);
    } else if (cells[i].letter == U' ') {
      word = i + 1;
    } else {
      // After a line break or a split, `word` may not lie beyond `start`; then there is no space
      // to break at.
      if (overflows() && word > start) endLine(word, word);
      if (overflows()) {
        text.splitsWord = true;
        endLine(i, i);
      }
    }
  }
  // Runs for empty text too, so there is at least one line and `heightOf` may subtract 1.
  endLine(cells.size(), cells.size());
  return text;
}

float heightOf(const Paragraphs& text, const Typeface& face) {
  return face.height() + face.linePitch() * static_cast<float>(text.lines.size() - 1);
}

/// The largest em up to `wanted` at which the text fits `room`. Measures scale, so no font is touched.
float fittingEm(Line cells, const Typeface& face, float wanted, Size room) {
  const auto fits = [&](float em) {
    const Paragraphs text = wrap(cells, room.width / em);
    return !text.splitsWord && text.width * em <= room.width && heightOf(text, face) * em <= room.height;
  };
  // A size of 4 or less is kept even if the text does not fit.
  if (wanted <= kSmallestEm || fits(wanted)) return wanted;

  float small = kSmallestEm;
  float tooLarge = wanted;
  while (tooLarge - small > kShrinkStep) {
    // Rounds to half units, ties downwards: 4 and 5.5 give 4.5. While the gap exceeds a step, the
    // result lies strictly between the two, so the search ends.
    const float middle = std::ceil((small + tooLarge) / 2 / kShrinkStep - 0.5f) * kShrinkStep;
    (fits(middle) ? small : tooLarge) = middle;
  }
  return small;
}

/// The share of the spare room that lies left of the text, or above it.
float share(AlignX align) { return align == AlignX::Left ? 0 : align == AlignX::Centre ? 0.5f : 1; }
float share(AlignY align) { return align == AlignY::Top ? 0 : align == AlignY::Centre ? 0.5f : 1; }

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Typeface& face) {
  const float weight = style.bold && !face.isBold() ? kBoldWeight : 0;
  const std::vector<Cell> cells = measureCells(text, face, weight);

  const auto margin = static_cast<float>(style.outline);
  // The outline takes its margin on both sides: a side of 20 with an outline of 2 leaves 16. A
  // side of 0 means no limit.
  const auto inside = [&](float side) { return side > 0 ? side - 2 * margin : kUnbounded; };
  Size room(inside(style.box.width), inside(style.box.height));
  const float em = style.shrinkToFit ? fittingEm(cells, face, style.size, room) : style.size;
  const Paragraphs wrapped = wrap(cells, room.width / em);

  const float height = text.empty() ? 0 : heightOf(wrapped, face) * em;
  // Must come before aligning: an infinite room times a share of 0 is not a number.
  if (room.width == kUnbounded) room.width = wrapped.width * em;
  if (room.height == kUnbounded) room.height = height;

  TextLayout layout{{}, {room.width + 2 * margin, room.height + 2 * margin}, em, weight * em};
  layout.letters.reserve(cells.size());
  float baseline = margin + room.height - (room.height - height) * share(style.alignY) - face.ascent() * em;
  for (const Line line : wrapped.lines) {
    // Each cell includes the bold growth on both sides, so the pen starts one weight further in.
    const float indent = margin + layout.weight + (room.width - widthOf(line) * em) * share(style.alignX);
    for (const Cell& cell : line) {
      if (cell.letter == U' ') continue;
      layout.letters.push_back(
          {cell.letter, {indent + (cell.left - line.front().left) * em, baseline}, cell.bytes});
    }
    baseline -= face.linePitch() * em;
  }
  return layout;
}

}  // namespace kh
