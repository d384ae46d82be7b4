#include "platform/store/UserDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/TempFolder.h"

namespace {

using lp::UserDataFolder;

TEST(UserDataFolder, OverrideIsUsedAndCreated) {
  TempFolder temp;
  const std::string wanted = temp.File("saves/deeper");
  UserDataFolder::SetOverride(wanted + "/");
  EXPECT_EQ(UserDataFolder::Path(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(UserDataFolder::File("progress.store"), wanted + "/progress.store");
  UserDataFolder::SetOverride("");
}

}  // namespace
