// Any bytes as a level map: written to a map file beside the shipped tilesets and built
// with the game's map options into the part of the level shell that map properties
// reach, they load or give a LoadError.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <cstring>
#include <random>

#include "Mutations.h"
#include "fuzz/FuzzSetup.h"
#include "game/level/LevelMapLoader.h"
#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"

namespace {

// A folder levels/ for the map next to a link tilesets/ to the shipped ones, so that
// "../tilesets/green.tsj" in a map finds them; made once per run.
std::string MapPath() {
  static const std::string path = [] {
    namespace fs = std::filesystem;
    std::string root = (fs::temp_directory_path() / ("lp_fuzz_map_" + std::to_string(::getpid()))).string();
    fs::create_directories(root + "/levels");
    std::error_code ec;
    fs::create_directory_symlink(std::string(LEAPLING_SOURCE_DIR) + "/scenes/tilesets", root + "/tilesets", ec);
    static const std::string removed = root;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removed, ignored);
    });
    return root + "/levels/fuzz.tmj";
  }();
  return path;
}

// The part of the level shell that a map's properties reach. Building the whole shell
// (hundreds of objects) for every input made the harness some ten times slower and
// taught it nothing about maps.
const nlohmann::json& Shell() {
  static const nlohmann::json shell = nlohmann::json::parse(R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "LevelManager", "components": [{"type": "LevelManager"}]}]})");
  return shell;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Half the time a map is broken as the mutation test breaks data files: on its parsed
// values (a number set to an edge such as -2^31, a value of another kind, a key dropped
// or renamed); byte mutations alone would almost never turn a firstgid of 1 into -2^31.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::mt19937 random(seed);
  const auto& mutations = lp::robustness::AllMutations();
  if (random() % 2 == 0) {
    const auto& mutation = mutations[random() % mutations.size()];
    std::string mutant = mutation.apply(lp::fuzz::TextOf(data, size), true, random);
    if (!mutant.empty() && mutant.size() <= maxSize) {
      std::memcpy(data, mutant.data(), mutant.size());
      return mutant.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lp::fuzz::PrepareLoaders();
  const std::string path = MapPath();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  // As the scene catalogue builds a level: the shell, then the map into it.
  try {
    lp::SceneBuilder builder("scenes/LevelShell.json");
    builder.AddDocument(Shell());
    lp::TiledMap::Build(builder, path, leapling::LevelMapLoader::Options());
    builder.Finish();
  } catch (const lp::LoadError&) {
  }
  return 0;
}
