#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "runtime/design.h"

namespace kh {

PhotoFile::PhotoFile() : films_{RenderTexture(winSize()), RenderTexture(winSize())} {}

void PhotoFile::save(const Node& node) {
  current_ = 1 - current_;
  RenderTexture& film = films_[current_];
  film.clear();
  film.paint(node);
  if (written_.valid()) written_.wait();
  written_ = std::async(std::launch::async,
                        [image = film.readPixels(), path = files().writableFolder() / "Image_Save.png"] {
                          return image.savePng(path);
                        });
}

std::shared_ptr<Texture> PhotoFile::load() {
  textures().releaseUnused();
  return written_.valid() && written_.get() ? films_[current_].texture() : nullptr;
}

}  // namespace kh
