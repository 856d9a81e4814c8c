/*
 * Draws a texture as a node whose size follows that texture. `setPicture` looks a texture up by
 * name and passes it through `setTexture`, which also sets the size.
 */
#include "engine/scene/sprite.h"

#include "engine/render/texture.h"

namespace kh {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

Sprite& Sprite::setPicture(std::string_view picture) {
  // Copied first, since `picture` may be a view of `picture_`, which `setTexture` clears. The name
  // is stored after that call for the same reason.
  std::string name(picture);
  setTexture(name.empty() ? nullptr : textures().get(name));
  picture_ = std::move(name);
  return *this;
}

Sprite& Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  picture_.clear();
  // Replaces a size set by hand; without a texture the size becomes zero.
  setSize(texture_ ? texture_->size() : Size());
  return *this;
}

Sprite& Sprite::setFlippedX(bool flipped) {
  flippedX_ = flipped;
  return *this;
}

Sprite& Sprite::setFlippedY(bool flipped) {
  flippedY_ = flipped;
  return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
  blend_ = blend;
  return *this;
}

void Sprite::draw(Canvas& canvas, const Affine& toPixels) const {
  if (!texture_) return;
  // Drawn at the texture's own size, so `setSize` changes the box but does not stretch the
  // picture.
  const Size whole = texture_->size();
  Affine transform = toPixels;
  // Mirrors, then shifts back into the box: at width 100, x 10 goes to 90.
  if (flippedX_) transform = transform * Affine{-1, 0, 0, 1, whole.width, 0};
  if (flippedY_) transform = transform * Affine{1, 0, 0, -1, 0, whole.height};
  canvas.drawImage(*texture_, {{}, whole}, transform, tint(), blend_);
}

void ProgressBar::setFraction(float fraction) { fraction_ = std::clamp(fraction, 0.f, 1.f); }

void ProgressBar::draw(Canvas& canvas, const Affine& toPixels) const {
  if (!texture()) return;
  // At height 200 and fraction 0.25 the strip is 50 high and moved up by 150, so its top edge
  // stays at 200 while it grows downwards.
  const float shown = size().height * fraction_;
  canvas.drawImage(*texture(), {0, 0, size().width, shown},
                   toPixels * Affine::translation({0, size().height - shown}), tint());
}

}  // namespace kh
