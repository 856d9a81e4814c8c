#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace kh {

/// Where the pictures of a skeleton lie on its pages.
struct Atlas {
  struct Region {
    int page = 0;
    /// In the page's pixels, y down.
    Rect source;
    /// Of the picture as it was before it was trimmed and turned.
    Size size;
    /// Maps the box from (0, 0) to the source's size into that picture, whose centre is the origin.
    Affine toPicture;
  };

  /// Throws DamagedAsset. The pages' pictures lie beside `file`.
  static Atlas parse(std::string_view text, std::string_view file);

  std::vector<AtlasPage> pages;
  std::map<std::string, Region, std::less<>> regions;
};

}  // namespace kh
