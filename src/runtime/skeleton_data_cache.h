#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/skeleton.h"

namespace kh {

/// Lets each character's files be read once in a process. The data lies in `game.mydata` and holds no
/// textures; the books on it are kept in the settings store.
class SkeletonDataCache {
 public:
  /// The data of the first call with that atlas, whatever json file and scale later calls name. Null if
  /// the files cannot be read. Once the table is full, further atlases are read at every call.
  static std::shared_ptr<const SkeletonData> get(std::string_view jsonFile, std::string_view atlasFile,
                                                 float scale = 1);

  /// Clears the books that the last run left, as the table starts empty.
  static void resetBookkeeping();
};

}  // namespace kh
