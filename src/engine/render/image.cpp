/*
 * Converts between picture files and straight-alpha RGBA pixels. Decoding chooses by the first
 * four bytes: PNG goes straight to libpng, anything else through SDL_image. Saving encodes a whole
 * PNG in memory before replaceFile touches the disk.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace kh {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A view of the image's own pixels.
Surface surfaceOver(const Image& image) {
  // SDL asks for a mutable pointer. The surface does not own the pixels, so the image must outlive
  // it.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                             image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// Through SDL_image, libpng would print its reason for refusing a file rather than hand it over.
std::optional<Image> decodePng(std::string_view bytes, std::string& reason) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Frees libpng's reading state on every way out, including a failed read.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    // Format and flag are set after the header is read, because that step fills in both fields.
    // The flag makes 16-bit files without colour information count as sRGB rather than linear.
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
  }
  reason = png.message;
  return std::nullopt;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, std::string& reason) {
  if (bytes.starts_with("\x89PNG")) return decodePng(bytes, reason);
  // The final 1 lets SDL_image close the stream, whether or not it can read the picture.
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
  if (!loaded) {
    reason = SDL_GetError();
    return std::nullopt;
  }
  Image image(loaded->w, loaded->h);
  // Without this the blit would blend into the transparent image instead of copying colour and
  // alpha as they are.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr);
  return image;
}

bool Image::savePng(const std::filesystem::path& path) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the buffer; the write puts the true length into `size`, and the string is
  // cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    logError("{}: cannot be encoded: {}", path.string(), static_cast<const char*>(png.message));
    return false;
  }
  bytes.resize(size);
  return replaceFile(path, bytes);
}

}  // namespace kh
