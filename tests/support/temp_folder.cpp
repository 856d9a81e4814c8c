/*
 * Makes a uniquely named folder under the system's temporary one and removes it with its owner.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace kh {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "kindleheart-XXXXXX";
  // The X's are replaced in place, so the pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace kh
