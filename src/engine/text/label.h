#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace kh {

class GlyphAtlas;

/// UTF-8 text, anchored at its centre. Changing the text in every step is cheap.
class Label : public Node {
 public:
  Label(std::string_view text, TextStyle style);

  const std::string& text() const { return text_; }
  Label& setText(std::string_view text);
  /// Shows the first `bytes` of `text`, each letter where it will stand once all are there, so that a
  /// line being typed neither shrinks nor wraps anew. `text()` is then the part shown.
  Label& setPartialText(std::string_view text, std::size_t bytes);

  const TextStyle& style() const { return style_; }
  Label& setStyle(TextStyle style);

  void draw(Canvas& canvas, const Affine& toPixels) const override;

 private:
  void layOut();
  GlyphAtlas& keep(std::shared_ptr<GlyphAtlas>& atlas, Vec2 em, float spread) const;

  std::string wholeText_;
  std::string text_;
  TextStyle style_;
  std::shared_ptr<Typeface> face_;
  TextLayout layout_;

  // What the last drawing used.
  mutable std::optional<Vec2> drawnScale_;
  mutable std::shared_ptr<GlyphAtlas> letters_;
  mutable std::shared_ptr<GlyphAtlas> outlines_;
};

}  // namespace kh
