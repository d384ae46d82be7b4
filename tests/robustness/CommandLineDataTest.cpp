// A broken map given to --map or a broken input script given to --input stops the
// program with status 1 and a message naming the file (and the line, where the reader
// knows it), before anything is written into the data folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/JsonFile.h"
#include "platform/input/InputScript.h"
#include "support/ProgramRun.h"
#include "support/TemporaryFolder.h"

namespace lp::robustness {
namespace {

using lp::testing::ProgramRun;
using lp::testing::TemporaryFolder;

namespace fs = std::filesystem;

struct BrokenFile {
  const char* name;
  std::string contents;
  std::vector<std::string> expected;
  bool missing = false;  // no such file at all
};

class CommandLineDataTest : public ::testing::Test {
 protected:
  // Runs with `option` naming the broken file and checks the promise.
  void ExpectRefused(const std::string& option, const BrokenFile& file, const std::string& extra) {
    SCOPED_TRACE(file.name);
    const std::string path = folder / file.name;
    if (!file.missing) std::ofstream(path, std::ios::binary) << file.contents;
    const std::string dataDir = folder / "data";
    ProgramRun run = ProgramRun::Start("--headless --frames 30 " + extra + " --data-dir " + dataDir + " " + option + " " +
                                       path);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    for (const auto& part : file.expected) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(dataDir, ec) || fs::is_empty(dataDir, ec)) << "something was written into " << dataDir;
    fs::remove_all(dataDir, ec);
  }

  TemporaryFolder folder;
};

TEST_F(CommandLineDataTest, ABrokenMapExitsWithOneNamingTheFileAndLine) {
  const BrokenFile maps[] = {
      {"syntax.tmj", "{\n  \"type\": \"map\",\n  \"width\" 10\n}", {"syntax.tmj: line 3, column"}},
      {"truncated.tmj", "{\"type\": \"map\", \"width\": 10, \"height\": 2, \"tilewid", {"truncated.tmj: line 1"}},
      {"wrong-kind.tmj",
       R"({"type": "map", "orientation": "orthogonal", "width": "wide", "height": 2, "tilewidth": 64,
           "tileheight": 64, "layers": []})",
       {"\"width\""}},
      {"not-a-map.tmj", R"({"scenes": []})", {"not a Tiled map"}},
      {"empty.tmj", "", {"empty.tmj: line 1, column 1"}},
      {"missing.tmj", "", {"missing.tmj: cannot be read"}, true},
  };
  for (const auto& map : maps) ExpectRefused("--map", map, "");
}

TEST_F(CommandLineDataTest, ABrokenInputScriptExitsWithOneNamingTheFileAndLine) {
  const BrokenFile scripts[] = {
      {"verb.txt", "0 press right\n5 jmp up\n", {"verb.txt:2:"}},
      {"backwards.txt", "# run\n10 press right\n4 release right\n", {"backwards.txt:3:"}},
      {"frame.txt", "0 press right\n99999999999999999999999 press jump\n", {"frame.txt:2:"}},
      {"binary.txt", std::string("0 press \0\xff\n", 11), {"binary.txt:1:"}},
      {"missing.txt", "", {"missing.txt"}, true},
  };
  for (const auto& script : scripts) ExpectRefused("--input", script, "--scene Empty");
}

// A named pipe would block the reader for ever, a device never ends, and a file far
// larger than any data file would run the program out of memory: all are refused at
// once, naming the file.
TEST_F(CommandLineDataTest, WhatIsNotARegularFileOrIsTooLargeIsRefusedAtOnce) {
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string hugeMap = folder / "huge.tmj", hugeScript = folder / "huge.txt";
  // Sparse: made at once, and no disk space used.
  auto sparse = [](const std::string& path, size_t size) {
    std::ofstream{path};
    fs::resize_file(path, size);
  };
  sparse(hugeMap, JsonFile::kMaxBytes + 1);
  sparse(hugeScript, InputScript::kMaxBytes + 1);
  // A map whose tileset is a link to a device.
  const std::string tilesetMap = folder / "linked.tmj";
  fs::create_symlink("/dev/zero", folder / "zero.tsj");
  std::ofstream(tilesetMap) << R"({"type": "map", "width": 1, "height": 1, "tilewidth": 64, "tileheight": 64,
      "layers": [], "tilesets": [{"firstgid": 1, "source": "zero.tsj"}]})";
  struct Case {
    std::string option, path, expected;
  };
  const Case cases[] = {
      {"--map", pipe, pipe + ": is not a regular file"},
      {"--map", "/dev/zero", "/dev/zero: is not a regular file"},
      {"--map", hugeMap, hugeMap + ": is larger than 32 MB"},
      {"--map", tilesetMap, "zero.tsj: is not a regular file"},
      {"--scene Empty --input", pipe, pipe + ": is not a regular file"},
      {"--scene Empty --input", hugeScript, hugeScript + ": is larger than 32 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.path);
    ProgramRun run = ProgramRun::Start("--headless --frames 1 --data-dir " + (folder / "data") + " " + c.option + " " +
                                       c.path);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace lp::robustness
