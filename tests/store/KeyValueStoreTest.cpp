/*
 * Runs the integer key-value store against real files: what a flush writes, what a later open
 * reads, and what becomes of a file that does not parse. Results are checked either on the store
 * that made them or through a second store on the same path, which sees only what reached the
 * disk. A callback can stop a flush at named points to stand in for a crash. Tests that expect a
 * message capture stderr around the one call that should print it.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "support/TemporaryFolder.h"

namespace {

using lp::testing::TemporaryFolder;

using lp::KeyValueStore;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so no file carries over from one to the next.
// storePath is initialised from folder, so folder must stay declared before it.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  std::string storePath = (folder / "progress.store");

  // What a fresh start of the program would read from the file.
  int ReadBack(const std::string& key, int defaultValue) {
    // A second object is needed because the test's own store would answer from memory and hide a
    // value that was not written.
    KeyValueStore fresh;
    fresh.Open(storePath);
    return fresh.GetInt(key, defaultValue);
  }
};

TEST_F(KeyValueStoreTest, FlushedValuesSurviveReopening) {
  {
    // The block destroys this store before the path is opened again. The explicit Flush leaves it
    // not dirty, so the values below do not depend on the save at closing.
    KeyValueStore store;
    store.Open(storePath);
    store.SetInt("levelsUnlocked", 7);
    store.SetInt("starsLevel_12", 3);
    // The two ends of int catch a parser that reads the digits first and negates afterwards:
    // 2147483648 does not fit in an int.
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    store.SetInt("gemsOwned", 1);
    // Setting a key again must replace its line, since a file with the same key twice is rejected
    // as broken.
    store.SetInt("gemsOwned", 99999999);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.isDirty());
  }
  KeyValueStore reopened;
  reopened.Open(storePath);
  EXPECT_EQ(reopened.GetInt("levelsUnlocked", 1), 7);
  EXPECT_EQ(reopened.GetInt("starsLevel_12", 0), 3);
  EXPECT_EQ(reopened.GetInt("lowest", 0), INT_MIN);
  EXPECT_EQ(reopened.GetInt("highest", 0), INT_MAX);
  EXPECT_EQ(reopened.GetInt("gemsOwned", 5), 99999999);
  // The newlines on both sides make this match a whole line; the leading one also requires
  // something, the header, to come before it.
  EXPECT_NE(TemporaryFolder::Read(storePath).find("\ngemsOwned=99999999\n"), std::string::npos)
      << "the file stays readable text";
}

TEST_F(KeyValueStoreTest, MissingFileAndMissingKeysGiveDefaults) {
  KeyValueStore store;
  store.Open(storePath);
  EXPECT_FALSE(store.HasKey("gemsOwned"));
  EXPECT_EQ(store.GetInt("gemsOwned", 5), 5);
  EXPECT_FALSE(fs::exists(storePath)) << "opening alone creates nothing";

  store.SetInt("gemsOwned", 0);
  EXPECT_TRUE(store.HasKey("gemsOwned"));
  EXPECT_EQ(store.GetInt("gemsOwned", 5), 0) << "a stored 0 is not the default";
}

TEST_F(KeyValueStoreTest, DeletedKeyIsGoneAfterFlush) {
  KeyValueStore store;
  store.Open(storePath);
  store.SetInt("viewedComic", 1);
  store.SetInt("viewedTutorial", 1);
  ASSERT_TRUE(store.Flush());
  // Both keys are already in the file here, so the delete has to remove a saved line and not just
  // a pending write.
  store.DeleteKey("viewedComic");
  EXPECT_FALSE(store.HasKey("viewedComic"));
  ASSERT_TRUE(store.Flush());
  // -1 was never stored, so getting it back means the key is absent.
  EXPECT_EQ(ReadBack("viewedComic", -1), -1);
  EXPECT_EQ(ReadBack("viewedTutorial", -1), 1);
}

TEST_F(KeyValueStoreTest, UnflushedWritesAreSavedWhenTheStoreCloses) {
  {
    KeyValueStore store;
    store.Open(storePath);
    store.SetInt("superPlayer", 1);
    EXPECT_TRUE(store.isDirty());
    // The default 0 comes back although the first store holds 1, so SetInt alone writes nothing.
    EXPECT_EQ(ReadBack("superPlayer", 0), 0) << "not on disk before a flush";
  }
  // No Flush was called; the value can only have been saved when the store was destroyed at the
  // end of the block.
  EXPECT_EQ(ReadBack("superPlayer", 0), 1);
}

TEST_F(KeyValueStoreTest, FlushCutOffLeavesEitherTheOldOrTheNewStore) {
  struct Case {
    KeyValueStore::FlushPoint cutAt;
    int expectedAfterRestart;
  };
  const Case cases[] = {
      {KeyValueStore::FlushPoint::TemporaryWritten, 1},  // before the rename: old store
      {KeyValueStore::FlushPoint::Renamed, 2},           // after it: new store
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cutAt));
    // The previous round's store saved its 2 while closing, so the file is removed to start each
    // case from nothing.
    fs::remove(storePath);
    KeyValueStore store;
    store.Open(storePath);
    store.SetInt("gemsOwned", 1);
    ASSERT_TRUE(store.Flush());

    store.SetInt("gemsOwned", 2);
    // Returning true lets the flush go on and false stops it, so this cuts it at c.cutAt only.
    store.SetFlushInterrupt([&](KeyValueStore::FlushPoint p) { return p != c.cutAt; });
    EXPECT_FALSE(store.Flush());
    // This holds even for the cut after the rename, where the file already has the 2; another
    // flush would just write the same content again.
    EXPECT_TRUE(store.isDirty()) << "a cut-off flush is not a completed one";
    EXPECT_EQ(ReadBack("gemsOwned", 5), c.expectedAfterRestart);
    // The store is still dirty and saves once more when this round ends, so the interrupt is taken
    // out first.
    store.SetFlushInterrupt(nullptr);
  }
}

TEST_F(KeyValueStoreTest, LeftoverTemporaryFileDoesNotDisturbTheNextFlush) {
  KeyValueStore store;
  store.Open(storePath);
  store.SetInt("levelsUnlocked", 2);
  // Refusing at every point stops the flush at the first one it reaches, which leaves the
  // temporary file behind.
  store.SetFlushInterrupt([](KeyValueStore::FlushPoint) { return false; });
  EXPECT_FALSE(store.Flush());
  store.SetFlushInterrupt(nullptr);
  store.SetInt("levelsUnlocked", 3);
  // Reading 3 afterwards shows that this flush wrote its own content; renaming the leftover into
  // place would have given 2.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(ReadBack("levelsUnlocked", 1), 3);
}

TEST_F(KeyValueStoreTest, BrokenFileIsMovedAsideAndDefaultsAreUsed) {
  struct Case {
    const char* what;
    std::string content;
  };
  // The garbage row passes its length, 3 bytes plus the 7 letters, because a plain C string would
  // end at the leading zero byte and repeat the empty case. 99999999999 is a well-formed number
  // but above INT_MAX, 2147483647.
  const Case cases[] = {
      {"empty file", ""},
      {"no header", "gemsOwned=5\n"},
      {"binary garbage", std::string("\x00\xff\x13garbage", 10)},
      {"value not a number", "# leapling key-value store 1\ngemsOwned=five\n"},
      {"value out of range", "# leapling key-value store 1\ngemsOwned=99999999999\n"},
      {"trailing text after value", "# leapling key-value store 1\ngemsOwned=5 gems\n"},
      {"line without '='", "# leapling key-value store 1\ngemsOwned\n"},
      {"empty key", "# leapling key-value store 1\n=4\n"},
      {"duplicate key", "# leapling key-value store 1\ngemsOwned=5\ngemsOwned=6\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole folder is emptied, not just the store file: a .corrupt-1 left by the previous case
    // would push this one to .corrupt-2.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    TemporaryFolder::WriteFile(storePath, c.content);

    KeyValueStore store;
    ::testing::internal::CaptureStderr();
    store.Open(storePath);
    std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store.GetInt("gemsOwned", 5), 5);
    EXPECT_FALSE(fs::exists(storePath));
    const std::string aside = storePath + ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside)) << "the broken file is kept";
    EXPECT_EQ(TemporaryFolder::Read(aside), c.content);
    // One newline means exactly one line of output for each broken file.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(aside), std::string::npos) << "the message says where it went: " << errors;

    // 9 differs from the default 5, so reading it back proves that the new file was written and
    // parsed.
    store.SetInt("gemsOwned", 9);
    EXPECT_TRUE(store.Flush()) << "a fresh store replaces the broken one";
    EXPECT_EQ(ReadBack("gemsOwned", 5), 9);
  }
}

TEST_F(KeyValueStoreTest, TheLineSaysWhatIsWrongWithTheFile) {
  struct Case {
    const char* what;
    std::string content;
    const char* said;
  };
  const std::string header = "# leapling key-value store 1\n";
  const Case cases[] = {
      {"empty", "", "is empty"},
      {"too large", header + std::string(1 << 20, '#'), "is larger than 1 MB"},
      {"duplicate", header + "a=1\na=2\n", "line 3: key \"a\" appears twice"},
      // A key holding a terminal's escape sequence is shown, not obeyed.
      {"escape in key", header + "\x1b]0;owned\x07=x\n", "value of \"\\x1b]0;owned\\x07\" is not an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    TemporaryFolder::WriteFile(storePath, c.content);
    KeyValueStore store;
    ::testing::internal::CaptureStderr();
    store.Open(storePath);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // The message must spell the escape byte as text; the raw byte would reach the terminal.
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(TemporaryFolder::Read(storePath + ".corrupt-1"), c.content);
  }
}

TEST_F(KeyValueStoreTest, EachBrokenFileGetsItsOwnAsideName) {
  // The name .corrupt-1 is already taken, so this file has to go to .corrupt-2 without overwriting
  // the older one.
  TemporaryFolder::WriteFile(storePath, "first broken");
  TemporaryFolder::WriteFile(storePath + ".corrupt-1", "older broken");
  KeyValueStore store;
  ::testing::internal::CaptureStderr();
  store.Open(storePath);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(TemporaryFolder::Read(storePath + ".corrupt-1"), "older broken");
  EXPECT_EQ(TemporaryFolder::Read(storePath + ".corrupt-2"), "first broken");
}

TEST_F(KeyValueStoreTest, CommentsAndBlankLinesAreAllowedInTheFile) {
  // The last line ends in CR LF, as some editors save it. The CR has to be dropped before the
  // number is parsed, because text after a value makes the file broken.
  TemporaryFolder::WriteFile(storePath, "# leapling key-value store 1\n\n# set by hand\nlevelsUnlocked=4\r\n");
  KeyValueStore store;
  store.Open(storePath);
  EXPECT_EQ(store.GetInt("levelsUnlocked", 1), 4);
  EXPECT_FALSE(fs::exists(storePath + ".corrupt-1"));
}

TEST_F(KeyValueStoreTest, FlushThatCannotWriteFailsWithOneLine) {
  // A regular file where a folder is needed makes the write fail for any user, root included,
  // which permission bits would not.
  TemporaryFolder::WriteFile((folder / "not-a-folder"), "x");
  KeyValueStore store;
  store.Open((folder / "not-a-folder/progress.store"));
  store.SetInt("gemsOwned", 3);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Flush());
  std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(store.GetInt("gemsOwned", 5), 3) << "the value stays in memory";
}

TEST(KeyValueStoreKeys, KeysThatWouldBreakTheFileAreInvalid) {
  EXPECT_TRUE(KeyValueStore::IsValidKey("starsLevel_100"));
  EXPECT_TRUE(KeyValueStore::IsValidKey("with space"));
  // Each of these would be misread from a key=value line: no key at all, a split at the wrong '=',
  // a comment, or a line ending inside the key.
  for (const char* bad : {"", "a=b", "#comment", "two\nlines", "cr\r"}) EXPECT_FALSE(KeyValueStore::IsValidKey(bad)) << bad;
}

}  // namespace
