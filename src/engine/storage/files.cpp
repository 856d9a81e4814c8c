/*
 * Finds assets in a list of folders, loads them whole into memory, and replaces files on disk.
 * `read` asks `find` for the path and reports what goes wrong through the two report methods,
 * which share one set of names behind a mutex. `replaceFile` needs no `Files` object: it has
 * `writeDurably` fill a draft and then renames that over the target.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace kh {
namespace fs = std::filesystem;
namespace {

bool writeDurably(const fs::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;
  // A write may take only part of the bytes, or be interrupted by a signal, so the loop goes on
  // with whatever is left.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // The data must reach the disk before the caller renames the draft, or a power cut could leave
  // the final name on incomplete content.
  const bool stored = bytes.empty() && ::fdatasync(file) == 0;
  // `close` stands first so that the descriptor is released even when storing failed.
  return ::close(file) == 0 && stored;
}

}  // namespace

Files::Files(std::vector<fs::path> assetFolders, fs::path writableFolder)
    : assetFolders_(std::move(assetFolders)), writableFolder_(std::move(writableFolder)) {
  // A folder that cannot be made is logged by whoever first writes there.
  std::error_code ignored;
  fs::create_directories(writableFolder_, ignored);
  // An absolute path keeps its meaning if the working directory changes later. If it cannot be
  // worked out, the path stays as given.
  if (auto absolute = fs::absolute(writableFolder_, ignored); !absolute.empty()) writableFolder_ = absolute;
}

std::optional<fs::path> Files::find(std::string_view name) const {
  std::error_code ignored;
  for (const fs::path& folder : assetFolders_) {
    if (fs::path path = folder / name; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
  const auto path = find(name);
  if (!path) {
    reportMissing(name);
    return std::nullopt;
  }
  // Opened at its end, the stream gives the file's size as its position.
  std::ifstream stream(*path, std::ios::binary | std::ios::ate);
  std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
  stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (stream && !bytes.empty()) return bytes;
  reportDamaged(name, stream ? "the file is empty" : "the file cannot be read");
  return std::nullopt;
}

void Files::reportMissing(std::string_view name) {
  if (!isFirstReport(name)) return;
  trace("missing", name);
  logError("{}: not found", name);
}

void Files::reportDamaged(std::string_view name, std::string_view reason) {
  if (isFirstReport(name)) logError("{}: {}", name, reason);
}

bool Files::isFirstReport(std::string_view name) {
  const std::scoped_lock lock(reportedMutex_);
  // Both kinds of report share the set, so a name logged as missing is not logged again as
  // damaged.
  return reported_.emplace(name).second;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
  // Renaming would put a plain file in the place of a device or a pipe.
  if (std::error_code ignored; fs::is_other(path, ignored)) {
    logError("{}: cannot be written: not a plain file", path.string());
    return false;
  }
  // The draft lies in the target's folder, hence on the same file system, where a rename swaps the
  // file in one step.
  const fs::path draft = path.string() + ".part";
  if (writeDurably(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) return true;
  logError("{}: cannot be written: {}", path.string(), std::strerror(errno));
  ::unlink(draft.c_str());
  return false;
}

}  // namespace kh
