#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kh {

class Workers;

/// A picture ready to be drawn. Its size is known at once; its pixels go to the graphics device when it
/// is first drawn, without their transparent margins.
class Texture {
 public:
  struct Source;

  explicit Texture(Image image);
  /// For the cache: pixels that are still being decoded.
  Texture(Size size, std::shared_ptr<Source> source);
  /// A transparent texture that Canvas::paintInto and `write` can change.
  explicit Texture(Size size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return size_; }

  /// Replaces the pixels from column `x` and row `y` (from the top) on. Only for a texture made by size.
  void write(int x, int y, Image patch);

 private:
  friend class Canvas;
  friend class TextureCache;

  void create(int access, const Image& pixels);
  /// Null for a picture that is damaged or wholly transparent.
  SDL_Texture* upload();

  Size size_;
  Rect stored_;  // The part of the picture that the device holds, y down.
  bool opaque_ = false;
  std::shared_ptr<Source> source_;
  std::unique_ptr<Texture> halved_;
  SDL_Texture* handle_ = nullptr;
  std::weak_ptr<SDL_Renderer> owner_;
};

/// Textures by file name. Files are decoded side by side off the frame, from the moment they are asked for.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();

  /// Null, after one log line, for a file that is missing or no picture. Holding the result ahead of
  /// need is how a large picture is preloaded.
  std::shared_ptr<Texture> get(std::string_view file);

  /// Hands some decoded pictures to the device before they are needed: about one screenful at most, so that
  /// a call in every frame spreads the cost.
  void uploadAhead();
  /// Lets go of the textures that no one else holds.
  void releaseUnused();
  std::size_t count() const { return textures_.size(); }

 private:
  std::shared_ptr<Texture> load(std::string_view file);

  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::vector<std::weak_ptr<Texture>> awaitingUpload_;
  std::unique_ptr<Workers> workers_;
};

TextureCache& textures();

}  // namespace kh
