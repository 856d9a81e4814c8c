#pragma once

#include <future>
#include <memory>

namespace kh {

class Node;
class Texture;

/// "Image_Save.png" in the writable folder. It is encoded and written off the frame, one picture after
/// another; a write under way is finished before this object goes.
class PhotoFile {
 public:
  /// Draws `node` now, on a clear ground the size of the window, and starts to replace the file with that.
  /// A failure is logged and leaves the file as it was.
  void save(const Node& node);
  /// The picture last saved, read from the file once it is written. Null if it could not be written or read.
  std::shared_ptr<Texture> load();

 private:
  bool awaitWrite();

  std::future<bool> written_;
};

}  // namespace kh
