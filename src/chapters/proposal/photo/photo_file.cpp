#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "runtime/design.h"

namespace kh {

PhotoFile::PhotoFile() : film_(winSize()) {}

void PhotoFile::save(const Node& node) {
  film_.clear();
  film_.paint(node);
  if (saved_.valid()) saved_.wait();
  saved_ = std::async(std::launch::async, [image = film_.readPixels(),
                                           path = files().writableFolder() / "Image_Save.png"]() mutable {
    return image.savePng(path) ? std::make_shared<Texture>(std::move(image)) : nullptr;
  });
}

std::shared_ptr<Texture> PhotoFile::load() {
  textures().releaseUnused();
  return saved_.valid() ? saved_.get() : nullptr;
}

}  // namespace kh
