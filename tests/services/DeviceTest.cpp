/*
 * Checks the process-wide Device calls by replacing what they would start with lambdas that record
 * their arguments, and in one case by running a real child process. Links and screenshot names are
 * filtered first, and only what passes reaches the launcher or handler, so the recorded lists show
 * both what was accepted and what was stopped. Hooks, log switch and frame rate outlive a test, so
 * a test that changes them sets them back before it ends.
 */
#include "platform/services/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/store/UserDataFolder.h"
#include "support/TemporaryFolder.h"

namespace {

using lp::testing::TemporaryFolder;

using lp::Device;

TEST(DeviceLinks, OnlyWebLinksAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://example.org/leapling", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://example.org:8080/path", true},
      {"https://example.org/?q=$(rm -rf)", false},  // a space is never part of a link
      {"https://example.org/?q=$(id)&x=;y", true},  // harmless: no shell ever sees it
      {"https://", false},
      {"https:///path", false},
      {"https:example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
      {"-https://example.org", false},
      {"https://example.org/\nsecond", false},
      {"https://exa\tmple.org", false},
      {"https://example.org/\xc3\xa9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::IsOpenableLink(c.url), c.openable) << c.url;
  // The address is 20 characters and the tail 3000, all of them legal in a link, so length alone
  // can be the reason for refusal.
  EXPECT_FALSE(Device::IsOpenableLink("https://example.org/" + std::string(3000, 'a'))) << "too long";
}

TEST(DeviceLinks, OpenLinkStartsTheBrowserOnlyForOpenableLinks) {
  std::vector<std::vector<std::string>> started;
  Device::SetLinkLauncher([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  EXPECT_TRUE(Device::OpenLink("https://example.org/rate"));
  EXPECT_FALSE(Device::OpenLink("file:///home"));
  EXPECT_FALSE(Device::OpenLink("https://example.org/a b"));
  // The launcher holds a reference to the local list, so it has to be removed before this test
  // returns.
  Device::SetLinkLauncher(nullptr);
  // Three calls, one record: the refused links never got as far as the launcher. The assertion
  // also guards the access to started[0] below.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.org/rate"}));
}

// A stand-in for xdg-open writes its arguments to a file: the link must arrive as one
// argument, byte for byte, with nothing interpreted by a shell on the way.
TEST(DeviceLinks, LinkReachesTheOpenerAsOneUnchangedArgument) {
  TemporaryFolder folder;
  const std::string opener = (folder / "xdg-open");
  const std::string out = (folder / "args");
  // The script writes under a temporary name and renames it, so the wait below never finds a
  // half-written file. Each argument gets its own brackets: a link split in two would read [a][b].
  TemporaryFolder::WriteFile(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$LEAPLING_TEST_OUT.tmp\"\nmv \"$LEAPLING_TEST_OUT.tmp\" \"$LEAPLING_TEST_OUT\"\n");
  chmod(opener.c_str(), 0755);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Putting the folder in front makes the search find this script before an installed xdg-open.
  setenv("PATH", (folder.path() + ":" + oldPath).c_str(), 1);
  setenv("LEAPLING_TEST_OUT", out.c_str(), 1);

  // A shell would expand $(...), ${IFS} and the backticks, and touch would leave a file named
  // pwned in the working directory, which the last check looks for.
  const std::string link = "https://example.org/?q=$(touch${IFS}pwned)&x=;y`id`";
  bool started = Device::OpenLink(link);
  // PATH is restored before the assertion, because a failed ASSERT leaves the test at once.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(started);
  // The opener runs detached; wait for its output rather than for the process.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait gives up after 500 polls of 10 ms, about five seconds.
  EXPECT_EQ(TemporaryFolder::Read(out), "[" + link + "]");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DeviceScreenshot, SavesIntoTheUserDataFolderThroughTheHandler) {
  TemporaryFolder folder;
  lp::UserDataFolder::SetOverride(folder.path());
  EXPECT_FALSE(Device::SaveScreenshot("SomeLevel.png")) << "no handler installed";

  std::vector<std::string> paths;
  Device::SetScreenshotHandler([&](const std::string& path) {
    paths.push_back(path);
    return true;
  });
  EXPECT_TRUE(Device::SaveScreenshot("SomeLevel.png"));
  for (const char* bad : {"../SomeLevel.png", "/tmp/SomeLevel.png", "a/b.png", "", ".."})
    EXPECT_FALSE(Device::SaveScreenshot(bad)) << bad;
  // Both settings are undone before the comparison; the handler refers to the local list of paths.
  Device::SetScreenshotHandler(nullptr);
  lp::UserDataFolder::SetOverride("");
  // A single entry shows that the five bad names were refused before the handler was called.
  EXPECT_EQ(paths, std::vector<std::string>{(folder / "SomeLevel.png")});
}

TEST(DeviceSettings, QuitLogAndFrameRateAreFlagsTheProgramReads) {
  EXPECT_FALSE(Device::QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  Device::ClearQuitRequest();
  EXPECT_FALSE(Device::QuitRequested());

  ASSERT_TRUE(Device::LogEnabled()) << "on at start";
  Device::SetLogEnabled(false);
  ::testing::internal::CaptureStderr();
  Device::Log("hidden");
  Device::SetLogEnabled(true);
  Device::Log("shown");
  // The exact match covers two things: the message logged while the log was off is absent, and the
  // other one gained its prefix and line end.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "leapling: shown\n");

  EXPECT_EQ(Device::TargetFrameRate(), -1);
  Device::SetTargetFrameRate(30);
  EXPECT_EQ(Device::TargetFrameRate(), 30);
  Device::SetTargetFrameRate(-1);
}

}  // namespace
