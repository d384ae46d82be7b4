// levelproject [--check] [SCENES-FOLDER]: writes the Tiled project and the object types
// for designers into the scenes folder (default: the source tree's); with --check,
// writes nothing and exits 1 when the files there are not what it would write.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/World.h"
#include "tools/levelkit/ToolProcess.h"
#include "tools/levelproject/TiledProjectFiles.h"

namespace {

// A file that cannot be opened reads as empty text, which differs from both generated texts, so
// --check counts a missing file as stale. Binary mode keeps line endings as they are on disk,
// matching the binary write in main.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using leapling::tools::TiledProjectFiles;
  bool check = false;
  std::filesystem::path scenes = std::filesystem::path(LEAPLING_SOURCE_DIR) / "scenes";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--check") check = true;
    else if (!arg.empty() && arg[0] != '-') scenes = arg;
    else {
      std::fprintf(stderr, "usage: levelproject [--check] [SCENES-FOLDER]\n");
      return 2;
    }
  }
  try {
    leapling::tools::ToolProcess process;
    // Both texts are made before the loop touches the disk, so a broken prefab leaves both files
    // as they were.
    const std::pair<const char*, std::string> files[] = {
        {TiledProjectFiles::kProjectFile, TiledProjectFiles::Project()},
        {TiledProjectFiles::kObjectTypesFile, TiledProjectFiles::ObjectTypes(scenes)}};
    int stale = 0;
    for (const auto& [name, text] : files) {
      std::filesystem::path path = scenes / name;
      if (check) {
        // The loop goes on after a stale file, so that one run names both.
        if (ReadWhole(path) == text) continue;
        std::fprintf(stderr, "levelproject: %s is not up to date with the prefabs and components; run "
                     "build/tools/levelproject/levelproject and commit what it writes\n", path.c_str());
        ++stale;
      } else {
        std::ofstream(path, std::ios::binary) << text;
        std::printf("wrote %s\n", path.c_str());
      }
    }
    return stale == 0 ? 0 : 1;
  } catch (const lp::LoadError& e) {
    std::fprintf(stderr, "levelproject: %s\n", e.what());
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "levelproject: %s\n", e.what());
  }
  // Reached from either handler: an exception ends with 1, the same status as a stale file, while
  // 2 is kept for bad arguments.
  return 1;
}
