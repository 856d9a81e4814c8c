/*
 * Turns the text of an atlas into pages and named regions. The text is first split into entries,
 * each a name with its fields, held as views into that text. The entries are then walked in order,
 * so a region belongs to the last page named before it. Region names are copied into the map, so
 * the finished atlas does not need the text any more. Missing fields and malformed numbers throw
 * DamagedAsset.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>

#include "engine/storage/parse_asset.h"

namespace kh {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// Takes from `text` all up to and with `separator`, and gives what stood before that, trimmed.
std::string_view takeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // Without a separator the head is the whole text, and the min keeps the cut from running one
  // past its end.
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return trimmed(head);
}

/// A line with a name and the "key: value" lines below it. A page is one that follows a blank line.
struct Entry {
  std::string_view name;
  bool isPage = false;
  std::map<std::string_view, std::string_view> fields;

  std::string_view field(std::string_view key) const {
    const auto found = fields.find(key);
    if (found == fields.end()) throw DamagedAsset("\"{}\" has no {}", name, key);
    return found->second;
  }

  Vec2 pair(std::string_view key) const {
    std::string_view rest = field(key);
    const auto takeNumber = [&] {
      const std::string_view digits = takeUntil(rest, ',');
      unsigned number = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (error != std::errc() || end != digits.data() + digits.size()) {
        throw DamagedAsset("the {} of \"{}\" is not two whole numbers", key, name);
      }
      return number;
    };
    // Braces are evaluated from left to right, so "12, 34" gives x = 12 and y = 34.
    return {takeNumber(), takeNumber()};
  }
};

std::vector<Entry> splitEntries(std::string_view text) {
  std::vector<Entry> entries;
  // Starting as if after a blank line makes the first entry a page. That way `entries.back()`
  // exists when a field comes, and no region comes before a page.
  bool afterBlank = true;
  while (!text.empty()) {
    std::string_view line = takeUntil(text, '\n');
    const bool isBlank = line.empty();
    if (!afterBlank && line.find(':') != std::string_view::npos) {
      const std::string_view key = takeUntil(line, ':');
      entries.back().fields[key] = trimmed(line);
    } else if (!isBlank) {
      entries.push_back({line, afterBlank, {}});
    }
    afterBlank = isBlank;
  }
  return entries;
}

Atlas::Region readRegion(const Entry& entry, int page) {
  const std::string_view rotate = entry.field("rotate");
  if (rotate != "true" && rotate != "false") {
    throw DamagedAsset("rotate: {} of \"{}\" is not supported", rotate, entry.name);
  }
  const Vec2 kept = entry.pair("size");
  const Vec2 whole = entry.pair("orig");
  // The reader of attachments divides by this size, so neither side may be zero.
  if (whole.x == 0 || whole.y == 0) throw DamagedAsset("\"{}\" is empty", entry.name);

  // A rotated region lies on the page a quarter turn counter-clockwise.
  const bool rotated = rotate == "true";
  // A kept size of 50 by 20 covers 20 by 50 on the page. The turn swaps the axes and negates one
  // of them; adding kept.y, here 20, brings that one back into 0 to 20.
  const Affine upright = rotated ? Affine{0, -1, 1, 0, 0, kept.y} : Affine();
  return {.page = page,
          .source = {entry.pair("xy"), rotated ? Size(kept.y, kept.x) : Size(kept.x, kept.y)},
          .size = {whole.x, whole.y},
          .toPicture = Affine::translation(entry.pair("offset") - whole / 2) * upright};
}

}  // namespace

Atlas Atlas::parse(std::string_view text, std::string_view file) {
  Atlas atlas;
  Vec2 pageSize;
  for (const Entry& entry : splitEntries(text)) {
    if (entry.isPage) {
      pageSize = entry.pair("size");
      atlas.pages.push_back({assetBeside(file, entry.name), {}});
      continue;
    }
    const Region region = readRegion(entry, static_cast<int>(atlas.pages.size()) - 1);
    Size& extent = atlas.pages.back().extent;
    // With y down, top() is the edge with the greater y. A region at x = 200 that is 50 wide asks
    // for a width of 250, even on a page said to be 256 wide.
    extent = {std::max(extent.width, region.source.right()), std::max(extent.height, region.source.top())};
    if (extent.width > pageSize.x || extent.height > pageSize.y) {
      throw DamagedAsset("\"{}\" lies outside its page", entry.name);
    }
    // If a name comes twice, emplace keeps the first region.
    atlas.regions.emplace(entry.name, region);
  }
  if (atlas.regions.empty()) throw DamagedAsset("there are no regions");
  return atlas;
}

}  // namespace kh
