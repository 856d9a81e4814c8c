/*
 * Draws nodes into two off-screen films and writes the latest one to disk on another thread.
 * `exposed_` links the steps: drawing sets it, `save` reads its pixels and `load` returns its
 * texture.
 */
#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "runtime/design.h"

namespace kh {

PhotoFile::PhotoFile() : capture_(winSize()), print_(kPrintSize) {}

void PhotoFile::capture(const Node& scene) { expose(capture_, scene); }

void PhotoFile::print(const Node& frame) { expose(print_, frame); }

void PhotoFile::expose(RenderTexture& film, const Node& node) {
  film.clear();
  film.paint(node);
  exposed_ = &film;
}

void PhotoFile::save() {
  if (written_.valid()) written_.wait();
  written_ = std::async(std::launch::async,
                        [image = exposed_->readPixels(), path = files().writableFolder() / "Image_Save.png"] {
                          return image.savePng(path);
                        });
}

std::shared_ptr<Texture> PhotoFile::load() {
  textures().releaseUnused();
  // `get` waits for the write and empties the future, so a second `load` without a new `save`
  // gives null.
  return written_.valid() && written_.get() ? exposed_->texture() : nullptr;
}

}  // namespace kh
