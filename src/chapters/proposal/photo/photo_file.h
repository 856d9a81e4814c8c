#pragma once

#include <future>
#include <memory>

#include "engine/render/render_texture.h"

namespace kh {

/// "Image_Save.png" in the writable folder. It is encoded and written off the frame, one picture after
/// another; a write under way is finished before this object goes.
class PhotoFile {
 public:
  /// The framed photo, whichever way the window is turned.
  static constexpr Size kPrintSize{1024, 768};

  PhotoFile();

  /// Draws the scene now, on a clear ground the size of the window.
  void capture(const Node& scene);
  /// Draws the frame now, on a clear ground of `kPrintSize`. The capture may be part of it.
  void print(const Node& frame);
  /// Starts to replace the file with the last picture drawn. A failure is logged and leaves the file as it
  /// was.
  void save();
  /// The picture last saved, once it is in the file. Null if it could not be written: the file, if there
  /// is one, then holds an older photo.
  std::shared_ptr<Texture> load();

 private:
  void expose(RenderTexture& film, const Node& node);

  RenderTexture capture_;
  RenderTexture print_;
  RenderTexture* exposed_ = &capture_;
  std::future<bool> written_;
};

}  // namespace kh
