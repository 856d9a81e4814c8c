#pragma once

#include <array>
#include <future>
#include <memory>

#include "engine/render/render_texture.h"

namespace kh {

/// "Image_Save.png" in the writable folder. It is encoded and written off the frame, one picture after
/// another; a write under way is finished before this object goes.
class PhotoFile {
 public:
  PhotoFile();

  /// Draws `node` now, on a clear ground the size of the window.
  void expose(const Node& node);
  /// Starts to replace the file with the last exposure. A failure is logged and leaves the file as it was.
  void save();
  /// The picture last saved, once it is in the file; it lasts through one more exposure, so it can be part
  /// of that. Null if it could not be written: the file, if there is one, then holds an older photo.
  std::shared_ptr<Texture> load();

 private:
  /// Used in turn.
  std::array<RenderTexture, 2> films_;
  std::size_t current_ = 0;
  std::future<bool> written_;
};

}  // namespace kh
