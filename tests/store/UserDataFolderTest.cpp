/*
 * Checks that an overridden data folder loses its trailing slash, is created with its missing
 * parents, and is the base of file paths.
 */
#include "platform/store/UserDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace {

using lp::testing::TemporaryFolder;

using lp::UserDataFolder;

TEST(UserDataFolder, OverrideIsUsedAndCreated) {
  TemporaryFolder temp;
  const std::string wanted = (temp / "saves/deeper");
  UserDataFolder::SetOverride(wanted + "/");
  EXPECT_EQ(UserDataFolder::Path(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(UserDataFolder::File("progress.store"), wanted + "/progress.store");
  // The override is static and outlives this test, so it is replaced before temp deletes the
  // folder.
  UserDataFolder::SetOverride("");
}

}  // namespace
