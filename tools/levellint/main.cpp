// levellint MAP... | levellint --shipped: checks level maps and prints every problem,
// one a line naming the map, the object and its place; exits 1 when there is any.
// --shipped checks every map in the source tree's scenes/levels/, scenes/templates/ and
// scenes/showcase/, and passes the known problems listed below.
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelkit/ToolProcess.h"
#include "tools/levellint/LevelLint.h"

namespace {

// A shipped map known to fail a rule newer than it while its fix is made on another branch:
// the map below the source tree, and words of its problem. --shipped prints the problem as
// known and passes it; an entry whose problem is gone fails the run, so that none outlives
// its fault.
struct KnownProblem {
  const char* map;
  const char* words;
};
constexpr KnownProblem kKnownProblems[] = {
    {"/scenes/levels/7.tmj", "its view reaches x 213.217, beyond the map's right edge at x 212:"},
};

bool IsKnown(const std::string& map, const std::string& problem) {
  for (const KnownProblem& known : kKnownProblems)
    if (map == LEAPLING_SOURCE_DIR + std::string(known.map) && problem.find(known.words) != std::string::npos)
      return true;
  return false;
}

// The known problems of the maps checked that did not come up.
int GoneKnownProblems(const std::vector<std::string>& maps, const std::vector<std::string>& seen) {
  int gone = 0;
  for (const KnownProblem& known : kKnownProblems) {
    std::string map = LEAPLING_SOURCE_DIR + std::string(known.map);
    if (std::find(maps.begin(), maps.end(), map) == maps.end()) continue;
    bool found = std::any_of(seen.begin(), seen.end(), [&](const std::string& p) { return IsKnown(map, p); });
    if (found) continue;
    std::printf("%s: no longer shows the known problem \"%s\": take it off kKnownProblems in tools/levellint/main.cpp\n",
                map.c_str(), known.words);
    ++gone;
  }
  return gone;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> maps;
  bool shipped = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--shipped") {
      shipped = true;
      for (const char* folder : {"/scenes/levels", "/scenes/templates", "/scenes/showcase"})
        for (const auto& entry : std::filesystem::directory_iterator(std::string(LEAPLING_SOURCE_DIR) + folder))
          if (entry.path().extension() == ".tmj") maps.push_back(entry.path().string());
    } else if (!arg.empty() && arg[0] != '-') {
      maps.push_back(arg);
    } else {
      maps.clear();
      break;
    }
  }
  if (maps.empty()) {
    std::fprintf(stderr, "usage: levellint MAP... | levellint --shipped\n");
    return 2;
  }
  std::sort(maps.begin(), maps.end());
  try {
    leapling::tools::ToolProcess process;
    int bad = 0;
    std::vector<std::string> known;
    for (const std::string& map : maps) {
      int unknown = 0;
      std::vector<std::string> problems = leapling::tools::LevelLint::Check(map);
      for (const std::string& problem : problems) {
        bool isKnown = shipped && IsKnown(map, problem);
        std::printf("%s%s\n", isKnown ? "known, being fixed: " : "", problem.c_str());
        if (isKnown) known.push_back(problem);
        unknown += !isKnown;
      }
      if (problems.empty()) std::printf("%s: ok\n", map.c_str());
      bad += unknown > 0;
    }
    if (shipped) bad += GoneKnownProblems(maps, known);
    return bad == 0 ? 0 : 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "levellint: %s\n", e.what());
    return 1;
  }
}
