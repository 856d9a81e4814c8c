#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace kh {

class Texture;

enum class Blend {
  Normal,
  Additive,
  /// Takes away from the target as much as the picture covers.
  Erase,
};

/// Batched drawing into the window or a texture. Every `toPixels` maps the caller's space to the
/// target's pixels; what falls outside the target or is fully transparent costs nothing.
class Canvas {
 public:
  explicit Canvas(std::shared_ptr<SDL_Renderer> renderer);
  ~Canvas();

  /// Draws the part `source` of a picture (its pixels, y down) over the box from (0, 0) to the size of
  /// that part, multiplied by `tint`.
  void drawImage(Texture& texture, const Rect& source, const Affine& toPixels, Color tint,
                 Blend blend = Blend::Normal);
  /// The same for a picture that never changes and may be shown far below its size, where drawImage would
  /// sparkle. The texture keeps the smaller copies that this makes.
  void drawReduced(Texture& texture, const Rect& source, const Affine& toPixels, Color tint);
  /// The polygon must be convex.
  void fillPolygon(std::span<const Vec2> corners, const Affine& toPixels, Color color);
  /// Lines are one pixel wide at any scale.
  void drawLine(Vec2 from, Vec2 to, const Affine& toPixels, Color color);
  void drawPolygon(std::span<const Vec2> corners, const Affine& toPixels, Color color);
  void fillCircle(Vec2 centre, float radius, int segments, const Affine& toPixels, Color color);
  void drawCircle(Vec2 centre, float radius, int segments, const Affine& toPixels, Color color);

  /// Limits drawing to a box in the target's pixels, or lifts the limit.
  void clip(const std::optional<Rect>& pixels);
  void clear(Color color);

  /// Starts a frame in the window and returns the map that stretches `designSize` over it.
  Affine beginFrame(Size designSize);
  /// Shows the frame.
  void present();
  /// Sends all that `paint` draws to `target`, a texture made by size, with (0, 0) at its lower left.
  void paintInto(Texture& target, const std::function<void(const Affine& toPixels)>& paint);
  /// What the current target holds.
  Image readPixels();

  /// Quads drawn since the frame began.
  int quadCount() const { return quadCount_; }
  const std::shared_ptr<SDL_Renderer>& renderer() const { return renderer_; }
  /// Hands over what is batched; needed only before a texture in the batch changes or goes.
  void flush();

 private:
  Texture& halved(Texture& texture);
  void batch(SDL_Texture* texture, int blendMode);
  void addFan(std::span<const SDL_Vertex> corners);

  std::shared_ptr<SDL_Renderer> renderer_;
  Rect target_;
  std::optional<Rect> clip_;
  SDL_Texture* texture_ = nullptr;
  int blendMode_ = 0;
  std::vector<SDL_Vertex> vertices_;
  int quadCount_ = 0;
};

Canvas& canvas();

}  // namespace kh
