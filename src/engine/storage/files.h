#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

/// Finds assets by name in a list of folders; an absolute path stands for itself.
class Files {
 public:
  /// Earlier folders win. The writable folder is made if it is not there.
  Files(std::vector<std::filesystem::path> assetFolders, std::filesystem::path writableFolder);

  bool exists(std::string_view name) const { return find(name).has_value(); }
  std::optional<std::filesystem::path> find(std::string_view name) const;

  /// The file's bytes. One that is missing, empty or unreadable is reported and gives nothing.
  std::optional<std::string> read(std::string_view name);

  /// Traces and logs that an asset, or an animation of a skeleton, is not there; once for each name.
  void reportMissing(std::string_view name);
  /// Logs why an asset cannot be used; once for each name. Any thread may call it.
  void reportDamaged(std::string_view name, std::string_view reason);

  const std::filesystem::path& writableFolder() const { return writableFolder_; }

 private:
  bool isFirstReport(std::string_view name);

  std::vector<std::filesystem::path> assetFolders_;
  std::filesystem::path writableFolder_;
  std::mutex reportedMutex_;
  std::set<std::string, std::less<>> reported_;
};

Files& files();

/// Replaces `path` in one step: whatever happens, it holds either its old bytes or all the new ones.
/// A failure is logged and gives false.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kh
