/*
 * Takes pictures from file bytes to device textures in stages. TextureCache::load reads a PNG's
 * size from its header and leaves the decoding to a worker; Source::prepare decodes, trims and
 * premultiplies once; Texture::upload, reached from drawing or from uploadAhead, creates the
 * device texture and lets the source go. Workers only prepare pixels, and the device is left to
 * the thread that uploads. Other formats are decoded within load, and textures made by size become
 * render targets at once.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/render/canvas.h"
#include "engine/storage/files.h"

namespace kh {
namespace {

constexpr float kLongestSide = 8192;
constexpr unsigned kMostDecoders = 4;
constexpr std::size_t kUploadAheadPixels = 100'000;

// The size in a PNG file's header, which spares the frame the decoding.
std::optional<Size> pngSize(std::string_view bytes) {
  // A PNG has 8 bytes of signature, then a chunk's length and its type at 12; width and height
  // follow at 16 and 20, which makes 24 bytes.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  // Big-endian: the bytes 0, 0, 1, 44 give 300. The cast stops bytes above 127 from being
  // sign-extended.
  const auto number = [bytes](std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  };
  return Size(number(16), number(20));
}

// The box round all that is not transparent, with a pixel to spare so that filtered edges stay soft.
SDL_Rect paintedBox(const Image& image) {
  // Starts inside out, so the first painted pixel sets every side, and a bottom of -1 means that
  // none was found.
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    int first = 0, last = image.width - 1;
    while (first <= last && image.at(first, y).a == 0) ++first;
    while (last > first && image.at(last, y).a == 0) --last;
    // In a wholly clear row `first` runs past `last`.
    if (first > last) continue;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  const SDL_Rect whole{0, 0, image.width, image.height};
  // Painted columns 10 to 19 give x 9 and width 12. The intersection cuts the spare pixel off
  // again at the picture's edge.
  const SDL_Rect padded{left - 1, top - 1, right - left + 3, bottom - top + 3};
  SDL_Rect box{};
  return bottom >= 0 && SDL_IntersectRect(&padded, &whole, &box) ? box : SDL_Rect{};
}

}  // namespace

/// The pixels on their way to the device. Whichever thread comes first prepares them.
struct Texture::Source {
  std::string file;
  // Empty when the source was made from an image, which then needs no decoding.
  std::string bytes;
  Image image;
  SDL_Rect box{};
  bool opaque = true;
  std::once_flag prepared;
  // Lets uploadAhead ask without waiting whether the pixels are done.
  std::atomic<bool> ready = false;

  void prepare() {
    // A second caller waits here until the first has finished, so the pixels are complete whenever
    // prepare returns.
    std::call_once(prepared, [this] {
      if (!bytes.empty()) decode();
      trimAndPremultiply();
      ready = true;
    });
  }

  void decode() {
    std::string reason;
    // The encoded bytes are freed as soon as decoding ends. After a failure the image stays empty,
    // and create then makes no texture.
    if (auto decoded = Image::decode(std::exchange(bytes, {}), reason)) {
      image = std::move(*decoded);
    } else {
      files().reportDamaged(file, reason);
    }
  }

  void trimAndPremultiply() {
    box = paintedBox(image);
    // In place: the writing never overtakes the reading.
    auto kept = image.pixels.begin();
    for (int y = 0; y < box.h; ++y) {
      for (int x = 0; x < box.w; ++x) {
        const Color pixel = image.at(box.x + x, box.y + y);
        // Covers the padded box, so a clear margin left in it makes the picture count as not
        // opaque.
        opaque &= pixel.a == 255;
        *kept++ = pixel.a == 255 ? pixel : premultiplied(pixel);
      }
    }
    image.pixels.erase(kept, image.pixels.end());
    image.width = box.w;
    image.height = box.h;
  }
};

Texture::Texture(Size size, std::shared_ptr<Source> source) : size_(size), source_(std::move(source)) {}

Texture::Texture(Image image) : Texture({image.width, image.height}, std::make_shared<Source>()) {
  source_->image = std::move(image);
}

// Rounds down so that `size_` matches the whole pixels created. The blank image is uploaded
// because a new device texture's contents are undefined.
Texture::Texture(Size size) : size_(std::floor(size.width), std::floor(size.height)), stored_({}, size_) {
  const Image blank(static_cast<int>(size_.width), static_cast<int>(size_.height));
  create(SDL_TEXTUREACCESS_TARGET, blank);
}

Texture::~Texture() {
  // A renderer that has gone took its textures with it.
  if (handle_ && !owner_.expired()) SDL_DestroyTexture(handle_);
}

void Texture::create(int access, const Image& pixels) {
  if (pixels.pixels.empty()) return;
  // Held weakly, so the destructor can tell whether the renderer still exists.
  owner_ = canvas().renderer();
  handle_ = SDL_CreateTexture(canvas().renderer().get(), SDL_PIXELFORMAT_RGBA32, access, pixels.width,
                              pixels.height);
  if (!handle_) {
    logError("no texture of {}x{}: {}", pixels.width, pixels.height, SDL_GetError());
    return;
  }
  SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
  SDL_UpdateTexture(handle_, nullptr, pixels.pixels.data(), pixels.width * 4);
}

SDL_Texture* Texture::upload() {
  // Moving the source out makes this happen once, even if creation fails; later calls just return
  // the handle. The first call may have to wait for a worker or decode by itself.
  if (const auto source = std::move(source_)) {
    source->prepare();
    stored_ = {source->box.x, source->box.y, source->box.w, source->box.h};
    opaque_ = source->opaque;
    create(SDL_TEXTUREACCESS_STATIC, source->image);
  }
  return handle_;
}

void Texture::write(int x, int y, Image patch) {
  if (!handle_ || patch.pixels.empty()) return;
  // Waiting triangles that use this texture must be drawn with its old pixels.
  canvas().flush();
  for (Color& pixel : patch.pixels) pixel = premultiplied(pixel);
  const SDL_Rect box{x, y, patch.width, patch.height};
  SDL_UpdateTexture(handle_, &box, patch.pixels.data(), patch.width * 4);
}

TextureCache::TextureCache()
    : workers_(
          std::make_unique<Workers>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders))) {
  // Left to the first decoder, this set-up would race with the others.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
  if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
  auto texture = load(file);
  // A failure is not stored, so the next request tries the file again.
  if (texture) textures_.emplace(file, texture);
  return texture;
}

std::shared_ptr<Texture> TextureCache::load(std::string_view file) {
  auto bytes = files().read(file);
  if (!bytes) return nullptr;

  const auto size = pngSize(*bytes);
  if (!size) {
    std::string reason;
    // Without a size from the header, the picture is decoded here, since its size must be known on
    // return.
    if (auto image = Image::decode(*bytes, reason)) return std::make_shared<Texture>(std::move(*image));
    files().reportDamaged(file, reason);
    return nullptr;
  }
  if (size->width > kLongestSide || size->height > kLongestSide) {
    files().reportDamaged(file, "the picture is too large");
    return nullptr;
  }

  auto source = std::make_shared<Texture::Source>();
  source->file = file;
  source->bytes = std::move(*bytes);
  // The weak pointer lets a worker skip a picture that was dropped while it queued.
  workers_->submit([wanted = std::weak_ptr(source)] {
    if (const auto stillWanted = wanted.lock()) stillWanted->prepare();
  });
  auto texture = std::make_shared<Texture>(*size, std::move(source));
  awaitingUpload_.push_back(texture);
  return texture;
}

void TextureCache::uploadAhead() {
  std::size_t pixels = 0;
  std::erase_if(awaitingUpload_, [&pixels](const std::weak_ptr<Texture>& entry) {
    const auto texture = entry.lock();
    // A texture that drawing has already uploaded has no source left.
    if (!texture || !texture->source_) return true;
    // The limit is checked before each picture, so the last may overshoot it: of three with 60,000
    // pixels, two go now and the third waits.
    if (!texture->source_->ready || pixels > kUploadAheadPixels) return false;
    pixels += texture->source_->image.pixels.size();
    texture->upload();
    return true;
  });
}

void TextureCache::releaseUnused() {
  // A count of one means that only this map holds the texture. Erasing here first lets the weak
  // entries below expire.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(awaitingUpload_, [](const auto& entry) { return entry.expired(); });
}

}  // namespace kh
