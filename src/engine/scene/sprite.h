#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace kh {

/// A picture, anchored at its centre. Without one it has no size and draws nothing.
class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(std::string_view picture);
  explicit Sprite(std::shared_ptr<Texture> texture);

  /// The file name last given, even if that file is missing.
  const std::string& picture() const { return picture_; }
  /// A new picture brings its own size. A missing one is logged and leaves the sprite empty.
  Sprite& setPicture(std::string_view picture);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Sprite& setTexture(std::shared_ptr<Texture> texture);

  /// Mirrors the picture within its box; unlike a negative scale it leaves the children alone.
  Sprite& setFlippedX(bool flipped);
  Sprite& setFlippedY(bool flipped);
  Sprite& setBlend(Blend blend);

  void draw(Canvas& canvas, const Affine& toPixels) const override;

 private:
  std::string picture_;
  std::shared_ptr<Texture> texture_;
  Blend blend_ = Blend::Normal;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

/// A picture that is uncovered from its top edge downwards.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  /// How much shows, from 0 (at first) to 1.
  float fraction() const { return fraction_; }
  void setFraction(float fraction);

  void draw(Canvas& canvas, const Affine& toPixels) const override;

 private:
  float fraction_ = 0;
};

}  // namespace kh
