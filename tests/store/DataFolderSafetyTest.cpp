// Files in the player's data folder: a link planted there never makes the game write
// elsewhere, a second copy of the game never spoils the store, and no descriptor the
// game opens leaks into a program it starts.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "platform/core/FileHandle.h"
#include "platform/store/KeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using lp::FileHandle;
using lp::KeyValueStore;
using lp::testing::TemporaryFolder;

constexpr const char* kOutsideText = "a file of the player's, outside the data folder\n";

// Sets up two separate folders: one plays the player's data folder, the other holds a file that
// links in the first point to. Unless a test rewrites it, that file must still hold its starting
// text at the end.
class DataFolderSafetyTest : public ::testing::Test {
 protected:
  // The folders are declared before the paths because members are initialised in this order and
  // the paths are built from them.
  TemporaryFolder outside;
  TemporaryFolder data;
  std::string storePath = (data / "progress.store");
  std::string victim = (outside / "victim.txt");

  void SetUp() override { TemporaryFolder::WriteFile(victim, kOutsideText); }
  void PlantLink(const std::string& name) const { fs::create_symlink(victim, (data / name)); }
  // Runs the action and returns what it printed to stderr, which also keeps expected warnings out
  // of the test's own output.
  static std::string Quiet(const std::function<void()>& action) {
    ::testing::internal::CaptureStderr();
    action();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(DataFolderSafetyTest, AFlushReplacesPlantedLinksInsteadOfWritingThroughThem) {
  // The target is made a valid store holding 3, so reading 3 and not the default 5 proves that the
  // link was followed for reading.
  TemporaryFolder::WriteFile(victim, "# leapling key-value store 1\ngemsOwned=3\n");
  const std::string before = TemporaryFolder::Read(victim);
  PlantLink("progress.store");
  // A link waits at the plain temporary name too, so writing there before a rename would also
  // spoil the target.
  PlantLink("progress.store.tmp");
  KeyValueStore store;
  store.Open(storePath);
  EXPECT_EQ(store.GetInt("gemsOwned", 5), 3) << "a linked store is still read";
  store.SetInt("gemsOwned", 4);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(TemporaryFolder::Read(victim), before);
  // is_symlink looks at the entry itself and not at its target, so this shows that the link was
  // replaced by a real file.
  EXPECT_FALSE(fs::is_symlink(storePath));
  EXPECT_EQ(TemporaryFolder::Read(storePath), "# leapling key-value store 1\ngemsOwned=4\n");
}

TEST_F(DataFolderSafetyTest, ASecondStoreOnTheFolderReadsButNeverWrites) {
  // This store stays alive to the end of the test and so keeps its hold on the folder.
  KeyValueStore first;
  first.Open(storePath);
  first.SetInt("gemsOwned", 10);
  ASSERT_TRUE(first.Flush());

  KeyValueStore second;
  std::string said = Quiet([&] { second.Open(storePath); });
  // One line end means one line of warning, which must also name the folder.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("another copy of the game"), std::string::npos) << said;
  EXPECT_NE(said.find(data.path()), std::string::npos) << said;
  EXPECT_EQ(second.GetInt("gemsOwned", 5), 10);
  second.SetInt("gemsOwned", 99);
  // The second store takes the new value without complaint; it is Flush that reports the refusal,
  // and the file keeps the first store's 10.
  EXPECT_FALSE(second.Flush());
  EXPECT_EQ(TemporaryFolder::Read(storePath), "# leapling key-value store 1\ngemsOwned=10\n");

  first.SetInt("gemsOwned", 11);
  EXPECT_TRUE(first.Flush()) << "the first copy goes on saving";
}

TEST_F(DataFolderSafetyTest, TheLockGoesWithTheStoreThatHeldIt) {
  {
    // The inner scope destroys the store, and that alone must release the lock. The empty output
    // below shows that the next one opened without a warning.
    KeyValueStore first;
    first.Open(storePath);
  }
  KeyValueStore next;
  EXPECT_EQ(Quiet([&] { next.Open(storePath); }), "");
  next.SetInt("gemsOwned", 1);
  EXPECT_TRUE(next.Flush());
}

TEST_F(DataFolderSafetyTest, ASecondStoreLeavesABrokenFileToTheFirst) {
  TemporaryFolder::WriteFile(storePath, "garbage");
  KeyValueStore first;
  Quiet([&] { first.Open(storePath); });
  ASSERT_TRUE(fs::exists(storePath + ".corrupt-1"));
  // The first store has already moved the broken file aside and still holds the folder. A fresh
  // broken file now tempts the second store to do the same, which would take a file away from its
  // owner.
  TemporaryFolder::WriteFile(storePath, "more garbage");
  KeyValueStore second;
  Quiet([&] { second.Open(storePath); });
  EXPECT_EQ(TemporaryFolder::Read(storePath), "more garbage");
  EXPECT_FALSE(fs::exists(storePath + ".corrupt-2"));
}

TEST_F(DataFolderSafetyTest, TemporariesOfADeadWriterGoWhenTheStoreOpens) {
  // Four entries mark the limits of the clean-up: a file and a link that match the store's
  // temporary names, a folder that matches too, and a file belonging to another name.
  TemporaryFolder::WriteFile(storePath + ".tmp-dead01", "half a store");
  PlantLink("progress.store.tmp-dead02");
  fs::create_directory((data / "progress.store.tmp-folder"));
  TemporaryFolder::WriteFile((data / "unrelated.tmp-x"), "kept");
  KeyValueStore store;
  store.Open(storePath);
  // symlink_status examines the entry itself, where a plain exists would follow a link to its
  // target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(storePath + ".tmp-dead01")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(storePath + ".tmp-dead02")));
  EXPECT_TRUE(fs::is_directory((data / "progress.store.tmp-folder"))) << "a folder is nobody's temporary";
  EXPECT_TRUE(fs::exists((data / "unrelated.tmp-x")));
  EXPECT_EQ(TemporaryFolder::Read(victim), kOutsideText);
}

TEST_F(DataFolderSafetyTest, AppendingRefusesALinkAndAPipeWithoutWaiting) {
  PlantLink("analytics.jsonl");
  std::string error;
  EXPECT_FALSE(FileHandle::OpenForAppend((data / "analytics.jsonl"), &error).isOpen());
  EXPECT_EQ(error, "is a symbolic link");
  // Opening a pipe for writing normally blocks until somebody reads it, and nobody does here, so a
  // waiting open would hang the test.
  ASSERT_EQ(::mkfifo((data / "pipe").c_str(), 0644), 0);
  EXPECT_FALSE(FileHandle::OpenForAppend((data / "pipe"), &error).isOpen());
  FileHandle fresh = FileHandle::OpenForAppend((data / "fresh.jsonl"), &error);
  ASSERT_TRUE(fresh.isOpen()) << error;
  EXPECT_TRUE(fresh.Write("line\n"));
  EXPECT_EQ(TemporaryFolder::Read(victim), kOutsideText);
}

TEST_F(DataFolderSafetyTest, AReplacedFileIsNeverALinkAndLeavesNoTemporary) {
  PlantLink("SomeLevel.png");
  std::string error;
  ASSERT_TRUE(lp::AtomicFile::Replace((data / "SomeLevel.png"), "picture", &error)) << error;
  EXPECT_EQ(TemporaryFolder::Read(victim), kOutsideText);
  EXPECT_FALSE(fs::is_symlink((data / "SomeLevel.png")));
  EXPECT_EQ(TemporaryFolder::Read((data / "SomeLevel.png")), "picture");
  // The result is 0644. The mask drops any bits beyond the nine ordinary permissions before
  // comparing.
  EXPECT_EQ(fs::status((data / "SomeLevel.png")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(data.path())) ++entries;
  // The folder began with only the link, so a single entry means that no temporary file was left
  // behind.
  EXPECT_EQ(entries, 1);
}

TEST_F(DataFolderSafetyTest, EveryWayOfOpeningIsCloseOnExec) {
  std::string error;
  TemporaryFolder::WriteFile((data / "read.txt"), "x");
  // All four stay open together in the array, and each closes with its handle.
  FileHandle handles[] = {
      FileHandle::OpenForReading((data / "read.txt"), &error),
      FileHandle::OpenForWriting((data / "written.txt"), &error),
      FileHandle::OpenForAppend((data / "appended.txt"), &error),
      FileHandle::CreateUnique((data / "unique-"), &error),
  };
  for (const FileHandle& handle : handles) {
    SCOPED_TRACE(handle.path());
    // This check has to come first: fcntl returns -1 for a bad descriptor, and in -1 the flag's
    // bit is set.
    ASSERT_TRUE(handle.isOpen()) << error;
    EXPECT_TRUE(::fcntl(handle.fd(), F_GETFD) & FD_CLOEXEC);
  }
}

}  // namespace
