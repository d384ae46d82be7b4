#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct RunResult {
  int status;
  std::string out;
};

// Runs the real program, as a player's command line would.
RunResult RunLeapling(const std::string& args) {
  std::string command = std::string(LEAPLING_BINARY_DIR) + "/leapling " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(HeadlessRunTest, ReportsTheSceneAndTheFramesRun) {
  RunResult r = RunLeapling("--headless --scene Empty --frames 120 --report -");
  ASSERT_EQ(r.status, 0) << r.out;
  auto report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scene"], "Empty");
  EXPECT_EQ(report["frames"], 120);
  EXPECT_EQ(report["activeObjects"], 4);
}

TEST(HeadlessRunTest, TheSameCommandLineGivesTheSameReport) {
  RunResult first = RunLeapling("--headless --scene Empty --frames 30 --seed 5 --report -");
  RunResult second = RunLeapling("--headless --scene Empty --frames 30 --seed 5 --report -");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(first.out, second.out);
}

TEST(HeadlessRunTest, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  RunResult r = RunLeapling("--headless --franes 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("unknown option '--franes'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("usage: leapling"), std::string::npos) << r.out;
}

TEST(HeadlessRunTest, AMissingSceneExitsWithOneNamingIt) {
  RunResult r = RunLeapling("--headless --scene NoSuchScene --frames 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("NoSuchScene"), std::string::npos) << r.out;
}

}  // namespace
