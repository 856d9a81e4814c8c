#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "runtime/design.h"

namespace kh {

PhotoFile::PhotoFile() : films_{RenderTexture(winSize()), RenderTexture(winSize())} {}

void PhotoFile::expose(const Node& node) {
  current_ = 1 - current_;
  films_[current_].clear();
  films_[current_].paint(node);
}

void PhotoFile::save() {
  if (written_.valid()) written_.wait();
  written_ = std::async(std::launch::async,
                        [image = films_[current_].readPixels(),
                         path = files().writableFolder() / "Image_Save.png"] { return image.savePng(path); });
}

std::shared_ptr<Texture> PhotoFile::load() {
  textures().releaseUnused();
  return written_.valid() && written_.get() ? films_[current_].texture() : nullptr;
}

}  // namespace kh
