/*
 * Turns pictures, polygons and lines into triangles in target pixels and hands them to SDL in
 * batches. The draw calls map their corners, name a texture and blend mode through batch and
 * append triangles with addFan; these wait in vertices_ until flush sends them. SDL applies one
 * texture, blend mode, clip and target to a whole batch, so a change of any of them flushes first.
 * A frame runs from beginFrame to present, and paintInto may turn the drawing aside into a texture
 * in between.
 */
#include "engine/render/canvas.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "engine/render/texture.h"

namespace kh {
namespace {

// Every texture and target holds premultiplied colour: filtering then leaves no dark fringe, and what is
// drawn into a transparent texture composes rightly later.
SDL_BlendMode blendMode(Blend blend) {
  // The target's factor serves colour and alpha alike; only the source's two factors can differ.
  const auto compose = [](SDL_BlendFactor colour, SDL_BlendFactor alpha, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(colour, target, SDL_BLENDOPERATION_ADD, alpha, target,
                                      SDL_BLENDOPERATION_ADD);
  };
  // The order must follow the enumerators of Blend, which index this array. Additive leaves the
  // target's alpha alone, and Erase adds nothing but scales the target by one minus the source's
  // alpha.
  static const std::array modes{
      compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
      compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE),
      compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)};
  return modes[static_cast<std::size_t>(blend)];
}

SDL_Vertex vertex(Vec2 at, Color color, Vec2 uv = {}) {
  return {{at.x, at.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}};
}

// The first corner is not repeated at the end, since drawPolygon closes the ring itself. Four
// segments give corners at 0, 90, 180 and 270 degrees.
std::vector<Vec2> circleCorners(Vec2 centre, float radius, int segments) {
  std::vector<Vec2> corners;
  for (int i = 0; i < segments; ++i) {
    const float angle = toRadians(360.f * static_cast<float>(i) / static_cast<float>(segments));
    corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return corners;
}

// Flips y as well as scaling, because the caller's y runs up and the target's runs down. For
// 800x600 over 1600x1200, (0, 0) lands on (0, 1200) and (800, 600) on (1600, 0).
Affine stretchOver(Size from, Size pixels) {
  return {pixels.width / from.width, 0, 0, -pixels.height / from.height, 0, pixels.height};
}

}  // namespace

Canvas::Canvas(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

// Defined here because the header only declares SDL_Vertex, and destroying the vector needs the
// whole type.
Canvas::~Canvas() = default;

void Canvas::drawImage(Texture& texture, const Rect& source, const Affine& toPixels, Color tint,
                       Blend blend) {
  // Tested before upload, so a picture out of sight is neither waited for nor sent to the device.
  if (tint.a == 0 || !toPixels.bounds({{}, source.size()}).intersects(clip_.value_or(target_))) return;
  SDL_Texture* handle = texture.upload();
  const Rect& stored = texture.stored_;
  // The device lacks the trimmed margins, so only the overlap can be drawn. The corners below
  // still count from `source`, which keeps the picture in its place.
  const Rect part = source.intersection(stored);
  if (!handle || part.width <= 0 || part.height <= 0) return;

  // Not blending an opaque background saves a good part of its cost where GL runs in software.
  const bool covers = blend == Blend::Normal && texture.opaque_ && tint.a == 255;
  batch(handle, covers ? SDL_BLENDMODE_NONE : blendMode(blend));
  const Color color = premultiplied(tint);
  // Takes a point in the picture's pixels, y down. With a source from y 20 to 50, row 20 goes to
  // local height 30 and row 50 to 0. Texture coordinates count from the stored part, as that is
  // all the handle holds.
  const auto corner = [&](float x, float y) {
    return vertex(toPixels({x - source.x, source.top() - y}), color,
                  {(x - stored.x) / stored.width, (y - stored.y) / stored.height});
  };
  addFan(std::array{corner(part.x, part.y), corner(part.right(), part.y), corner(part.right(), part.top()),
                    corner(part.x, part.top())});
  ++quadCount_;
}

void Canvas::drawReduced(Texture& texture, const Rect& source, const Affine& toPixels, Color tint) {
  // Below this many pixels to a texel, filtering skips texels.
  constexpr float kFinest = 0.35f;
  constexpr int kMostReduction = 8;
  // The less shrunken axis decides, so a picture squeezed in one direction keeps its detail in the
  // other.
  const float zoom = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
  Texture* copy = &texture;
  int reduction = 1;
  // At zoom 0.1 the products are 0.1, 0.2 and 0.4, so the loop stops at a reduction of 4.
  while (zoom * static_cast<float>(reduction) < kFinest && reduction < kMostReduction) {
    copy = &halved(*copy);
    reduction *= 2;
  }
  // The source shrinks and the map grows by the same factor, so the same target pixels are
  // covered.
  const auto factor = static_cast<float>(reduction);
  drawImage(*copy, {source.x / factor, source.y / factor, source.width / factor, source.height / factor},
            toPixels * Affine::scaling({factor, factor}), tint);
}

// Made on first use and then kept by the texture. A copy can be halved in turn, which gives the
// chain that drawReduced walks.
Texture& Canvas::halved(Texture& texture) {
  if (texture.halved_) return *texture.halved_;
  const Size whole = texture.size();
  const Size half(std::ceil(whole.width / 2), std::ceil(whole.height / 2));
  texture.halved_ = std::make_unique<Texture>(half);
  // The clip is in the outer target's pixels, and drawImage would cull against it while painting
  // the copy.
  const auto outerClip = std::exchange(clip_, std::nullopt);
  paintInto(*texture.halved_, [&](const Affine& toPixels) {
    // Sizes round up, so a picture 5 high gets a copy 3 high but fills only 2.5 of it. Lifting it
    // by 0.5 aligns the top edges, from which source rows are counted.
    const Affine fromTop = Affine::translation({0, half.height - whole.height / 2});
    drawImage(texture, {{}, whole}, toPixels * fromTop * Affine::scaling({0.5f, 0.5f}), kWhite);
  });
  clip_ = outerClip;
  return *texture.halved_;
}

void Canvas::fillPolygon(std::span<const Vec2> corners, const Affine& toPixels, Color color) {
  std::vector<SDL_Vertex> fan;
  for (const Vec2 corner : corners) fan.push_back(vertex(toPixels(corner), premultiplied(color)));
  batch(nullptr, blendMode(Blend::Normal));
  addFan(fan);
}

// The ends are mapped first and the width added in pixels, which keeps it independent of scale.
// From (0, 0) to (10, 0) `side` is (0, 0.5), half a pixel each way. Equal ends return early,
// before the division by their distance.
void Canvas::drawLine(Vec2 from, Vec2 to, const Affine& toPixels, Color color) {
  const Vec2 start = toPixels(from);
  const Vec2 end = toPixels(to);
  if (start == end) return;
  const Vec2 side = Vec2(start.y - end.y, end.x - start.x) * (0.5f / distance(start, end));
  fillPolygon(std::array{start + side, end + side, end - side, start - side}, {}, color);
}

void Canvas::drawPolygon(std::span<const Vec2> corners, const Affine& toPixels, Color color) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    drawLine(corners[i], corners[(i + 1) % corners.size()], toPixels, color);
  }
}

void Canvas::fillCircle(Vec2 centre, float radius, int segments, const Affine& toPixels, Color color) {
  fillPolygon(circleCorners(centre, radius, segments), toPixels, color);
}

void Canvas::drawCircle(Vec2 centre, float radius, int segments, const Affine& toPixels, Color color) {
  drawPolygon(circleCorners(centre, radius, segments), toPixels, color);
}

void Canvas::clip(const std::optional<Rect>& pixels) {
  if (pixels == clip_) return;
  // Triangles already waiting belong to the old clip.
  flush();
  clip_ = pixels;
  const Rect box = pixels.value_or(target_).intersection(target_);
  // Rounds edges rather than widths, so boxes sharing an edge at 10.4 both put it at 10, with no
  // gap or overlap.
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect rounded{whole(box.x), whole(box.y), std::max(0, whole(box.right()) - whole(box.x)),
                         std::max(0, whole(box.top()) - whole(box.y))};
  SDL_RenderSetClipRect(renderer_.get(), pixels ? &rounded : nullptr);
}

void Canvas::clear(Color color) {
  flush();
  const Color stored = premultiplied(color);
  SDL_SetRenderDrawColor(renderer_.get(), stored.r, stored.g, stored.b, stored.a);
  SDL_RenderClear(renderer_.get());
}

// Asks for the output size in every frame, so a resized window is picked up at once.
Affine Canvas::beginFrame(Size designSize) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  target_ = {0, 0, width, height};
  quadCount_ = 0;
  clear(kBlack);
  return stretchOver(designSize, target_.size());
}

void Canvas::present() {
  flush();
  SDL_RenderPresent(renderer_.get());
}

// The first flush keeps waiting triangles out of the texture, and the second sends the painted
// ones before the target changes back. The outer target is restored, so calls can nest, as when
// halved runs inside another paint. Without a device texture `paint` is not called.
void Canvas::paintInto(Texture& target, const std::function<void(const Affine&)>& paint) {
  SDL_Texture* handle = target.upload();
  if (!handle) return;
  flush();
  SDL_Texture* outer = SDL_GetRenderTarget(renderer_.get());
  const Rect outerBox = std::exchange(target_, {{}, target.size()});
  SDL_SetRenderTarget(renderer_.get(), handle);
  paint(stretchOver(target.size(), target.size()));
  flush();
  SDL_SetRenderTarget(renderer_.get(), outer);
  target_ = outerBox;
}

Image Canvas::readPixels() {
  flush();
  Image image(static_cast<int>(target_.width), static_cast<int>(target_.height));
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                       image.width * 4);
  for (Color& pixel : image.pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 becomes 128.
    // Additive drawing raises colour but not alpha, so a channel can exceed its alpha and needs
    // the limit of 255.
    const auto straight = [alpha = pixel.a](int channel) {
      return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
  }
  return image;
}

void Canvas::flush() {
  if (vertices_.empty()) return;
  const auto mode = static_cast<SDL_BlendMode>(blendMode_);
  // SDL takes the blend mode from the texture when there is one, and otherwise from the renderer.
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
  }
  SDL_RenderGeometry(renderer_.get(), texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                     0);
  vertices_.clear();
}

// Equal state joins the waiting batch, so a run of draws from one texture becomes a single SDL
// call.
void Canvas::batch(SDL_Texture* texture, int blendMode) {
  if (texture == texture_ && blendMode == blendMode_) return;
  flush();
  texture_ = texture;
  blendMode_ = blendMode;
}

// Four corners give the triangles 0-1-2 and 0-2-3; fewer than three give nothing. Sharing the
// first corner is what requires a convex shape.
void Canvas::addFan(std::span<const SDL_Vertex> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    vertices_.insert(vertices_.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

}  // namespace kh
