/*
 * Writes settings to a file in a temporary folder and reads them back through a second store, so
 * that what is checked comes from disk. Values become durable with flush, and setters chain so
 * that several can go into one flush. The harsher tests kill a writing process, damage the file,
 * or take away the right to write, then check what is still readable and how many lines were
 * logged.
 */
#include "engine/storage/settings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/log_catcher.h"
#include "support/temp_folder.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  TempFolder folder;
  LogCatcher log;
  // These characters have a meaning in URIs, and the name must be taken literally all the same.
  fs::path file = folder.path() / "a?b#%41 store.db";
};

TEST_F(SettingsTest, ValuesOfEveryKindOutliveTheStore) {
  // Quotes, a non-ASCII letter and an embedded zero byte, used as both key and value, must neither
  // end the text early nor break the storage.
  const std::string awkward = std::string("'); DROP TABLE settings; --é") + '\0' + "tail";
  Settings(file).setBool("b", true).setInt("i", -7).setFloat("f", 0.1f).setText(awkward, awkward).flush();
  const Settings again(file);
  EXPECT_TRUE(again.getBool("b"));
  EXPECT_EQ(again.getInt("i"), -7);
  EXPECT_EQ(again.getFloat("f"), 0.1f);
  EXPECT_EQ(again.getText(awkward), awkward);
  EXPECT_FALSE(again.getBool("absent"));
}

TEST_F(SettingsTest, JunkReadsAsNothing) {
  Settings store(file);
  for (const char* junk :
       {"", "false", "junk", "nan", "-inf", "999999999999999999999999999999999999999999"}) {
    store.setText("key", junk);
    EXPECT_FALSE(store.getBool("key")) << junk;
    EXPECT_EQ(store.getInt("key"), 0) << junk;
    EXPECT_EQ(store.getFloat("key"), 0) << junk;
  }
}

TEST_F(SettingsTest, KilledWriterLosesNothingItFlushedAndHalfOfNoFlush) {
  for (int round = 1; round <= 8; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Settings store(file);
      for (int n = store.getInt("a") + 1;; ++n) {
        // The first and last values frame a bulky one. If a flush is all or nothing, both always
        // hold the same number, whenever the process dies.
        store.setInt("a", n).setText("bulk", std::string(9000 + n % 2, 'x')).setInt("z", n).flush();
        if (write(progress[1], &n, sizeof n) < 0) _exit(1);
      }
    }
    // The parent must close its copy of the writing end, or read would never report the end after
    // the child's death.
    close(progress[1]);
    int flushed = 0;
    for (int seen = 0; read(progress[0], &flushed, sizeof flushed) > 0;) {
      // Each round kills later than the one before, after 17, 34 and so on up to 136 reports.
      // Reading goes on afterwards, because reports may still be in the pipe.
      if (++seen == round * 17) kill(writer, SIGKILL);
    }
    close(progress[0]);
    waitpid(writer, nullptr, 0);

    const Settings store(file);
    // The store may be ahead of the last report, since death can fall between the flush and the
    // write.
    ASSERT_GE(store.getInt("a"), std::max(flushed, 1));
    ASSERT_EQ(store.getInt("z"), store.getInt("a"));
  }
}

TEST_F(SettingsTest, UnreadableStoresAreEachSetAside) {
  std::ofstream(file) << std::string(5000, 'x');
  Settings(file).setInt("level", 3).flush();
  EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("store.db")));
  EXPECT_EQ(Settings(file).getInt("level"), 3);

  // Cuts the good store short. The second damaged file gets a numbered name, so the first one is
  // kept.
  fs::resize_file(file, 4100);
  EXPECT_EQ(Settings(file).getInt("level"), 0);
  EXPECT_EQ(fs::file_size(file.string() + ".damaged"), 5000u);
  EXPECT_EQ(fs::file_size(file.string() + ".damaged2"), 4100u);
}

TEST_F(SettingsTest, UnwritableStoreIsLoggedOnceAndServesFromMemory) {
  // A file in the folder's place stops root too.
  std::ofstream(file) << "no folder";
  Settings store(file / "store.db");
  store.setInt("level", 3).flush();
  store.setInt("level", 4).flush();
  EXPECT_EQ(store.getInt("level"), 4);
  EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("not being saved")));
}

TEST_F(SettingsTest, ProgressInAReadOnlyFolderIsStillRead) {
  Settings(file).setInt("level", 3).flush();
  fs::permissions(folder.path(), fs::perms(0555));
  fs::permissions(file, fs::perms(0444));
  const pid_t player = fork();
  if (player == 0) {
    constexpr uid_t kNobody = 65534;
    // Root ignores permission bits, so the child gives up that identity first.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(100);
    Settings store(file);
    store.setInt("other", 1).flush();
    // Level 3 and one log line give 31. Leaving by _exit runs no destructors, so the fixture stays
    // with the parent.
    _exit(store.getInt("level") * 10 + static_cast<int>(log.takeErrors().size()));
  }
  int status = 0;
  waitpid(player, &status, 0);
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(WEXITSTATUS(status), 31) << "tens: the level read; ones: the lines logged";
}

}  // namespace
}  // namespace kh
