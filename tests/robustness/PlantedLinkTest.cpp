// Links planted in the data folder, pointing at a file of the player's outside it: the
// program plays, takes its screenshot and logs its events without writing through any
// of them.
#include <gtest/gtest.h>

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

TEST(PlantedLinkTest, NothingIsWrittenThroughALinkInTheDataFolder) {
  TemporaryFolder outside, data;
  const std::string victim = outside / "victim.txt";
  const std::string victimText = "# leapling key-value store 1\ngemsOwned=12\n";
  std::ofstream(victim) << victimText;
  for (const char* name : {"progress.store", "progress.store.tmp", "analytics.jsonl", "SomeLevel.png"})
    fs::create_symlink(victim, data / name);
  const std::string script = outside / "screenshot.txt";
  std::ofstream(script) << "5 press screenshot\n6 release screenshot\n";

  ProgramRun run =
      ProgramRun::Start("--headless --level 1 --frames 20 --report - --input " + script + " --data-dir " + data.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TemporaryFolder::Read(victim), victimText);
  EXPECT_FALSE(fs::is_symlink(data / "SomeLevel.png")) << "the screenshot replaced the link";
  EXPECT_EQ(TemporaryFolder::Read(data / "SomeLevel.png").substr(1, 3), "PNG");
  auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["store"]["gemsOwned"], 12) << "a linked store is still read";
  EXPECT_FALSE(report["analytics"].empty()) << "events are kept though the log is refused";
  EXPECT_NE(run.err.find("analytics.jsonl is a symbolic link"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lp::robustness
