#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

namespace kh {

/// Opens each font file once, and shares atlases between the labels that show a face at one size.
class FontCache {
 public:
  /// Starts listing the system's fonts, so that the list is ready by the time the window is.
  FontCache();

  /// The fall-back stands in for a file that is missing or damaged, which is reported, and silently for a
  /// family the system lacks. Null if the fall-back cannot be had either.
  std::shared_ptr<Typeface> face(const Font& font);

  /// An atlas lasts while someone holds it, or while it is among the few last asked for.
  std::shared_ptr<GlyphAtlas> atlas(const std::shared_ptr<Typeface>& face, GlyphSize size);

 private:
  std::shared_ptr<Typeface> open(const std::string& file);

  std::map<std::string, std::shared_ptr<Typeface>> faces_;
  std::deque<std::shared_ptr<GlyphAtlas>> atlases_;  // The last asked for comes first.
};

FontCache& fonts();

}  // namespace kh
