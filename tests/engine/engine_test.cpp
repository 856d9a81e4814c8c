/*
 * Hands the engine an address full of shell syntax and checks that the opener program gets it
 * untouched. A script named xdg-open, put first on the search path, takes the place of the real
 * one and notes its arguments, which the test then compares with the address.
 */
#include "engine/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "support/patience.h"
#include "support/temp_folder.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Puts a folder first on the search path for as long as it lives.
class SearchedFirst {
 public:
  // PATH is copied into a string, since the pointer from getenv may not survive the setenv.
  explicit SearchedFirst(const fs::path& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (folder.string() + ":" + old_).c_str(), 1);
  }
  ~SearchedFirst() { setenv("PATH", old_.c_str(), 1); }
  SearchedFirst(const SearchedFirst&) = delete;
  SearchedFirst& operator=(const SearchedFirst&) = delete;

 private:
  std::string old_;
};

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// An address comes from the settings; no part of it may reach a shell, split or unquoted.
TEST(OpeningAnAddress, TheBrowserGetsItWholeAsOneArgumentAndNoShellRunsIt) {
  const TempFolder folder;
  const fs::path heard = folder.path() / "heard";
  const fs::path opener = folder.path() / "xdg-open";
  // The note is written aside and then renamed, so that `heard` never exists half written.
  folder.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.part\" && mv \"$0.part\" " +
                               heard.string() + "\n");
  ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
  const fs::path planted = folder.path() / "planted";
  // A shell that ran any of the embedded touch commands would create `planted`.
  const std::string url = "https://example.org/a b?x=1;touch " + planted.string() + "&y=$(touch " +
                          planted.string() + ")'\"`touch " + planted.string() + "`";

  const SearchedFirst searched(folder.path());
  const Engine engine(
      {.assetFolders = {}, .writableFolder = folder.path(), .headless = false, .sound = false});
  engine.openUrl(url);
  keepTrying(10, std::chrono::milliseconds(10), [&heard] { return fs::exists(heard); });

  // A count of 1 shows that the space did not split the address.
  EXPECT_THAT(linesOf(heard), ElementsAre("1", url));
  EXPECT_FALSE(fs::exists(planted));
}

}  // namespace
}  // namespace kh
