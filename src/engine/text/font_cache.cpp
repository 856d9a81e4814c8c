/*
 * Maps font descriptions to opened faces, and faces with a size to glyph atlases. `face` resolves
 * a file through `fileOf` and opens it through `open`, which remembers the outcome by file name.
 * `atlas` keeps its list in order of use, which decides what is dropped.
 */
#include "engine/text/font_cache.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/text/system_fonts.h"

namespace kh {
namespace {

constexpr const char* kFallbackFile = "Fallback.ttf";
constexpr int kIdleAtlasesKept = 6;

std::optional<std::string> fileOf(const Font& font) {
  if (!font.isSystem) return font.name;
  // An installed font goes before an asset named after the family.
  if (std::optional<std::string> installed = findSystemFont(font.name)) return installed;
  const std::string standIn = font.name + ".ttf";
  return files().exists(standIn) ? std::optional(standIn) : std::nullopt;
}

}  // namespace

FontCache::FontCache() { preloadSystemFonts(); }

std::shared_ptr<Typeface> FontCache::face(const Font& font) {
  const std::optional<std::string> file = fileOf(font);
  const std::shared_ptr<Typeface> wanted = file && !file->empty() ? open(*file) : nullptr;
  return wanted ? wanted : open(kFallbackFile);
}

std::shared_ptr<Typeface> FontCache::open(const std::string& file) {
  // The entry is made before reading, so a failure stays as null and the file is not tried again.
  const auto [entry, isNew] = faces_.try_emplace(file);
  if (!isNew) return entry->second;
  if (std::optional<std::string> bytes = files().read(file)) {
    std::string reason;
    entry->second = Typeface::open(std::move(*bytes), reason);
    if (!entry->second) files().reportDamaged(file, reason);
  }
  return entry->second;
}

std::shared_ptr<GlyphAtlas> FontCache::atlas(const std::shared_ptr<Typeface>& face, GlyphSize size) {
  const auto found =
      std::ranges::find_if(atlases_, [&](const auto& held) { return held->holds(*face, size); });
  if (found != atlases_.end()) {
    // Brings the match to the front and keeps the order of the rest: a b c with c found becomes c
    // a b.
    std::rotate(atlases_.begin(), found, found + 1);
  } else {
    int idle = 0;
    // A use count of 1 means that only this list holds the atlas. The walk starts at the latest
    // used, so the idle ones beyond the sixth are the longest unused.
    std::erase_if(atlases_,
                  [&](const auto& held) { return held.use_count() == 1 && ++idle > kIdleAtlasesKept; });
    atlases_.push_front(std::make_shared<GlyphAtlas>(face, size));
  }
  return atlases_.front();
}

}  // namespace kh
