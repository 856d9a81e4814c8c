#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "runtime/design.h"

namespace kh {
namespace {

std::filesystem::path photoPath() {
  return std::filesystem::absolute(files().writableFolder()) / "Image_Save.png";
}

}  // namespace

void PhotoFile::save(const Node& node) {
  RenderTexture film(winSize());
  film.paint(node);
  awaitWrite();
  written_ = std::async(std::launch::async,
                        [image = film.readPixels(), path = photoPath()] { return image.savePng(path); });
}

std::shared_ptr<Texture> PhotoFile::load() {
  // After a failed write the file, if there is one, holds an older photo.
  if (!awaitWrite()) return nullptr;
  const std::string path = photoPath().string();
  textures().forget(path);
  textures().releaseUnused();
  return textures().get(path);
}

bool PhotoFile::awaitWrite() { return written_.valid() && written_.get(); }

}  // namespace kh
