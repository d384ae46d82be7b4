// The program started on a data folder whose store cannot be used: it moves the store
// aside with its bytes intact, says so in one line, and plays on from the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "DataSandbox.h"
#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace lp::robustness {
namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;

namespace fs = std::filesystem;

class CorruptSaveTest : public ::testing::Test {
 protected:
  std::string StorePath() const { return dataDir / "progress.store"; }
  std::string AsidePath() const { return dataDir / "progress.store.corrupt-1"; }

  void WriteStore(const std::string& bytes) const { std::ofstream(StorePath(), std::ios::binary) << bytes; }

  ProgramRun Play(bool asNobody = false) const {
    return ProgramRun::Start("--headless --scene Empty --frames 10 --report - --data-dir " + dataDir.path(), asNobody);
  }

  // A clean exit whose report shows the store as the defaults (empty), with one line
  // on standard error that names the store and where it went.
  static void ExpectPlayedOnFromDefaults(const ProgramRun& run, const std::string& storePath,
                                         const std::string& asidePath) {
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.out;
    EXPECT_EQ(report["store"], nlohmann::json::object());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("store " + storePath), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("moved it to " + asidePath), std::string::npos) << run.err;
  }

  TemporaryFolder dataDir;
};

TEST_F(CorruptSaveTest, AGoodStoreIsWhatTheReportShows) {
  WriteStore("# leapling key-value store 1\ngemsOwned=17\n");
  ProgramRun run = Play();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["store"], (nlohmann::json{{"gemsOwned", 17}}));
  EXPECT_EQ(run.err, "");
}

TEST_F(CorruptSaveTest, AGarbledStoreIsMovedAsideWithItsBytesAndPlayGoesOn) {
  const std::string garbage[] = {
      std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12),
      "# leapling key-value store 1\ngemsOwned=17\nlevelsUnl",
      "# leapling key-value store 1\ngemsOwned=99999999999999\n",
      "# leapling key-value store 1\ngemsOwned=1\ngemsOwned=2\n",
      "",
  };
  for (const auto& bytes : garbage) {
    SCOPED_TRACE(nlohmann::json(bytes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    WriteStore(bytes);
    ProgramRun run = Play();
    ExpectPlayedOnFromDefaults(run, StorePath(), AsidePath());
    EXPECT_EQ(TemporaryFolder::Read(AsidePath()), bytes);
    fs::remove(AsidePath());
  }
}

TEST_F(CorruptSaveTest, AStoreThatIsAFolderIsMovedAsideWhole) {
  fs::create_directory(StorePath());
  std::ofstream(StorePath() + "/keep.txt") << "mine";
  ProgramRun run = Play();
  ExpectPlayedOnFromDefaults(run, StorePath(), AsidePath());
  EXPECT_EQ(TemporaryFolder::Read(AsidePath() + "/keep.txt"), "mine");
}

TEST_F(CorruptSaveTest, AStoreThatIsANamedPipeIsMovedAsideInsteadOfWaitedOn) {
  // Opening a pipe for reading waits for a writer: the program used to hang here.
  ASSERT_EQ(::mkfifo(StorePath().c_str(), 0644), 0);
  ProgramRun run = Play();
  ExpectPlayedOnFromDefaults(run, StorePath(), AsidePath());
  EXPECT_TRUE(fs::is_fifo(AsidePath()));
}

TEST_F(CorruptSaveTest, AnUnreadableStoreIsMovedAsideUntouched) {
  const std::string bytes = "# leapling key-value store 1\ngemsOwned=17\n";
  WriteStore(bytes);
  fs::permissions(StorePath(), fs::perms::none);
  // Root reads any file, so the program then runs as an ordinary user, who must be able
  // to start it and read the game's data: a checkout below a folder only root may enter
  // (a clone under /root, as in many CI containers) leaves no way to test this.
  const bool asNobody = ::geteuid() == 0;
  if (asNobody && std::system("command -v setpriv >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "running as root without setpriv: no way to make a file unreadable";
  const std::string probe = std::string("setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c 'test -x ") +
                            LEAPLING_BINARY_DIR + "/leapling && test -r " + LEAPLING_SOURCE_DIR +
                            "/scenes/build.json' 2>/dev/null";
  if (asNobody && std::system(probe.c_str()) != 0)
    GTEST_SKIP() << "running as root, and the user nobody cannot start " << LEAPLING_BINARY_DIR
                 << "/leapling or read the game's data in " << LEAPLING_SOURCE_DIR
                 << " (a folder above the checkout is closed to others)";
  if (asNobody) fs::permissions(dataDir.path(), fs::perms::all);
  ProgramRun run = Play(asNobody);
  ExpectPlayedOnFromDefaults(run, StorePath(), AsidePath());
  EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
  fs::permissions(AsidePath(), fs::perms::owner_read);
  EXPECT_EQ(TemporaryFolder::Read(AsidePath()), bytes);
}

}  // namespace
}  // namespace lp::robustness
