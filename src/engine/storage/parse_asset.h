#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/storage/files.h"

namespace kh {

/// Thrown by a reader of assets. Its text is the reason, without the file's name.
class DamagedAsset : public std::runtime_error {
 public:
  template <class... Args>
  explicit DamagedAsset(fmt::format_string<Args...> reason, Args&&... args)
      : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

/// What `parse` makes of the file's bytes. Nothing, after one log line, if the file cannot be read or
/// `parse` throws DamagedAsset.
template <class Parse>
auto parseAsset(std::string_view file, Parse parse)
    -> std::optional<std::invoke_result_t<Parse, std::string_view>> {
  const auto bytes = files().read(file);
  if (!bytes) return std::nullopt;
  try {
    return parse(*bytes);
  } catch (const DamagedAsset& damage) {
    files().reportDamaged(file, damage.what());
    return std::nullopt;
  }
}

/// The name of the asset that `file` calls `name`: it lies in the same folder.
inline std::string assetBeside(std::string_view file, std::string_view name) {
  return (std::filesystem::path(file).parent_path() / name).string();
}

}  // namespace kh
