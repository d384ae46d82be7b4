// A headless run stopped by a hang-up, quit, interrupt or termination cleans up as at
// any exit, its temporary data folder included, and then ends by that signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/TemporaryFolder.h"

extern char** environ;

namespace lp::robustness {
namespace {

namespace fs = std::filesystem;

// The run's temporary data folder, once it is there; empty after `limit`.
fs::path WaitForRunFolder(const fs::path& temporary, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    for (const auto& entry : fs::directory_iterator(temporary))
      if (entry.path().filename().string().rfind("leapling-run-", 0) == 0) return entry.path();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {};
}

TEST(StopSignalTest, ASignalledRunRemovesItsTemporaryDataFolder) {
  for (int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    lp::testing::TemporaryFolder temporary;
    const std::string program = std::string(LEAPLING_BINARY_DIR) + "/leapling";
    std::vector<std::string> env = {"TMPDIR=" + temporary.path(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* argv[] = {program.c_str(), "--headless", "--scene", "Empty", "--frames", "100000000", nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), envp.data()), 0);

    const fs::path folder = WaitForRunFolder(temporary.path(), std::chrono::seconds(30));
    EXPECT_FALSE(folder.empty()) << "the run made no folder";
    // The handlers are in place before the folder is made.
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_FALSE(fs::exists(folder)) << folder;
  }
}

}  // namespace
}  // namespace lp::robustness
