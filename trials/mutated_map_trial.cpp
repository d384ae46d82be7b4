// Every shipped level map, broken in each way of the mutation test with many seeds,
// played by the real program with --map: it loads and plays, or it stops with status 1
// and one line that names the map in the program's own words (no JSON library text, no
// blame on the level shell, no raw control characters), before writing anything into
// the data folder. Never a crash, a hang or another status.
#include <filesystem>
#include <random>

#include "Mutations.h"
#include "TrialKit.h"

namespace {

using namespace lp::trials;
namespace fs = std::filesystem;

struct Case {
  std::string map, mutation;
  int seed;
};

std::string Judge(const GameRun& run, const std::string& mapName, const std::string& dataDir) {
  if (run.timedOut) return "hang";
  if (run.signal) return "crash (signal " + std::to_string(run.signal) + ")";
  if (run.status == 0) return {};
  if (run.status != 1) return "status " + std::to_string(run.status);
  if (std::count(run.err.begin(), run.err.end(), '\n') != 1) return "not one line";
  if (run.err.rfind("leapling: ", 0) != 0) return "not the program's line";
  if (run.err.find(mapName) == std::string::npos) return "map not named";
  if (run.err.find("[json.exception") != std::string::npos) return "JSON library text";
  if (run.err.find("LevelShell.json") != std::string::npos) return "blames the level shell";
  for (size_t i = 0; i + 1 < run.err.size(); ++i)
    if (static_cast<unsigned char>(run.err[i]) < 0x20) return "raw control character";
  std::error_code ec;
  if (fs::exists(dataDir, ec) && !fs::is_empty(dataDir, ec)) return "wrote into the data folder";
  return {};
}

}  // namespace

int main() {
  Tally tally("Mutated maps played by the real program");
  std::vector<std::string> maps;
  for (const auto& entry : fs::directory_iterator(std::string(LEAPLING_SOURCE_DIR) + "/scenes/levels"))
    if (entry.path().extension() == ".tmj") maps.push_back(entry.path().string());
  std::sort(maps.begin(), maps.end());
  std::vector<Case> cases;
  const int seeds = Scaled(300);
  for (const std::string& map : maps)
    for (const auto& mutation : lp::robustness::AllMutations())
      for (int seed = 0; seed < seeds; ++seed) cases.push_back({map, mutation.name, seed});
  ForEach(static_cast<int>(cases.size()), [&](int i) {
    const Case& c = cases[static_cast<size_t>(i)];
    const auto& mutations = lp::robustness::AllMutations();
    auto mutation = std::find_if(mutations.begin(), mutations.end(), [&](const auto& m) { return c.mutation == m.name; });
    std::mt19937 random(static_cast<uint32_t>(c.seed * 104729 + i));
    // In a folder of its own beside a link to the shipped tilesets, so that
    // "../tilesets/..." finds them.
    Folder data;
    fs::create_directory(data / "levels");
    fs::create_directory_symlink(std::string(LEAPLING_SOURCE_DIR) + "/scenes/tilesets", data / "tilesets");
    const std::string mutant = data / ("levels/" + fs::path(c.map).filename().string());
    WriteFile(mutant, mutation->apply(ReadFile(c.map), true, random));
    RunOptions options;
    options.limitSeconds = 60;
    GameRun run = RunGame({"--headless", "--map", mutant, "--frames", "30", "--data-dir", data / "data"}, options);
    tally.Count("runs");
    tally.Count(run.status == 0 ? "played" : "refused");
    std::string fault = Judge(run, fs::path(mutant).filename().string(), data / "data");
    if (!fault.empty())
      tally.Fault(fault, fs::path(c.map).filename().string() + ", " + c.mutation + ", seed " + std::to_string(c.seed) +
                             ": " + run.err.substr(0, 300));
  });
  return tally.Report();
}
