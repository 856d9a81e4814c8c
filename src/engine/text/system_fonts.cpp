/*
 * Lists the machine's outline fonts through fontconfig and keeps, for each family name, the file
 * of its plainest style. The first call of either public function starts one background task; a
 * lookup blocks on its shared future, then reads the finished map, which nothing changes any more.
 * If fontconfig gives no set of fonts, the map is empty and each lookup finds nothing.
 */
#include "engine/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <span>

namespace kh {
namespace {

struct Style {
  std::string file;
  /// How far it is from upright, regular and of normal width.
  int oddness = 0;
};
using Families = std::map<std::string, Style, std::less<>>;

const char* stringOf(const FcPattern* font, const char* property, int index = 0) {
  FcChar8* value = nullptr;
  FcPatternGetString(font, property, index, &value);
  return reinterpret_cast<const char*>(value);
}

// A property the font lacks leaves `value` at `usual`, and so counts as distance 0.
int distanceFrom(int usual, const FcPattern* font, const char* property) {
  int value = usual;
  FcPatternGetInteger(font, property, 0, &value);
  return std::abs(value - usual);
}

Families listFamilies() {
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     FcConfigDestroy);
  // The set and its strings belong to `config`, which is why the map keeps copies.
  const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
  if (!fonts) return {};

  Families families;
  for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    const char* file = stringOf(font, FC_FILE);
    FcBool isOutline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &isOutline);
    // Only a file's first face is ever opened.
    if (!file || !isOutline || distanceFrom(0, font, FC_INDEX) != 0) continue;

    // Bold (200 against 80) scores 120 and italic 100, so a regular upright face with 0 beats
    // both.
    const Style style{file, distanceFrom(FC_WEIGHT_REGULAR, font, FC_WEIGHT) +
                                distanceFrom(FC_SLANT_ROMAN, font, FC_SLANT) +
                                distanceFrom(FC_WIDTH_NORMAL, font, FC_WIDTH)};
    for (int i = 0; const char* family = stringOf(font, FC_FAMILY, i); ++i) {
      Style& best = families.try_emplace(family, style).first->second;
      // On a tie the font listed first stays.
      if (style.oddness < best.oddness) best = style;
    }
  }
  return families;
}

const std::shared_future<Families>& families() {
  static const std::shared_future<Families> listing = std::async(std::launch::async, listFamilies);
  return listing;
}

}  // namespace

void preloadSystemFonts() { families(); }

std::optional<std::string> findSystemFont(std::string_view family) {
  const Families& known = families().get();
  const auto found = known.find(family);
  if (found == known.end()) return std::nullopt;
  return found->second.file;
}

}  // namespace kh
