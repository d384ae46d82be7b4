// Headless runs sweep away the temporary data folders of runs that were killed.
#include "platform/app/ScratchDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/store/FolderLock.h"

namespace {

namespace fs = std::filesystem;

class ScratchDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // string and is copied to root_ only afterwards.
    std::string pattern = (fs::temp_directory_path() / "lp_scratch_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    const char* old = std::getenv("TMPDIR");
    // The value is copied before setenv runs, because that call may invalidate the pointer getenv
    // returned.
    oldTmpdir_ = old ? old : "";
    ::setenv("TMPDIR", root_.c_str(), 1);
  }
  void TearDown() override {
    // An empty saved value stands for a variable that was not set, so it is removed rather than
    // set to nothing.
    if (oldTmpdir_.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", oldTmpdir_.c_str(), 1);
    fs::remove_all(root_);
  }
  // Puts a file in the folder, so a sweep has to delete contents too and not just an empty folder.
  fs::path Made(const std::string& name) const {
    fs::create_directory(root_ / name);
    std::ofstream(root_ / name / "progress.store") << "x";
    return root_ / name;
  }

  fs::path root_;
  std::string oldTmpdir_;
};

TEST_F(ScratchDataFolderTest, OnlyTheFoldersOfRunsThatAreGoneAreSwept) {
  // No process has a number this high.
  const fs::path dead = Made("leapling-run-999999999-abcdef");
  const fs::path live = Made("leapling-run-" + std::to_string(::getpid()) + "-abcdef");
  // Shares the beginning of the name but lacks the dash after "run", so it must not match even
  // though its number is dead.
  const fs::path notOurs = Made("leapling-runner-999999999-abcdef");
  const fs::path unnamed = Made("leapling-run-x-abcdef");
  // The link's name alone would qualify for sweeping, while it points at the live folder;
  // following it would delete that run's data.
  fs::create_directory_symlink(live, root_ / "leapling-run-999999998-link");

  EXPECT_EQ(lp::ScratchDataFolder::SweepStale(), 1);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live / "progress.store"));
  EXPECT_TRUE(fs::exists(notOurs));
  EXPECT_TRUE(fs::exists(unnamed));
  EXPECT_TRUE(fs::is_symlink(root_ / "leapling-run-999999998-link")) << "a link is nobody's folder";
}

TEST_F(ScratchDataFolderTest, AFolderWhoseLockIsHeldStays) {
  // A run in another process space may carry a number that is free here.
  const fs::path held = Made("leapling-run-999999999-abcdef");
  lp::FolderLock lock;
  ASSERT_EQ(lock.TryTake(held.string()), lp::FolderLock::Result::Taken);
  EXPECT_EQ(lp::ScratchDataFolder::SweepStale(), 0);
  EXPECT_TRUE(fs::exists(held));
}

TEST_F(ScratchDataFolderTest, ANewFolderCarriesTheRunsProcessNumber) {
  std::string error;
  const std::string folder = lp::ScratchDataFolder::Create(&error);
  ASSERT_FALSE(folder.empty()) << error;
  EXPECT_EQ(fs::path(folder).parent_path(), root_);
  // A result of 0 from rfind at position 0 means the name starts with this prefix; the rest of the
  // name is left open.
  EXPECT_EQ(fs::path(folder).filename().string().rfind("leapling-run-" + std::to_string(::getpid()) + "-", 0), 0u);
  EXPECT_EQ(lp::ScratchDataFolder::SweepStale(), 0) << "its own run is alive";
}

}  // namespace
