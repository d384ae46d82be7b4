// levellint MAP... | levellint --shipped: checks level maps and prints every problem,
// one a line naming the map, the object and its place; exits 1 when there is any.
// --shipped checks every map in the source tree's scenes/levels/, scenes/templates/ and
// scenes/showcase/.
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelkit/ToolProcess.h"
#include "tools/levellint/LevelLint.h"

int main(int argc, char** argv) {
  std::vector<std::string> maps;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--shipped") {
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
    for (const std::string& map : maps) {
      std::vector<std::string> problems = leapling::tools::LevelLint::Check(map);
      for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
      if (problems.empty()) std::printf("%s: ok\n", map.c_str());
      bad += !problems.empty();
    }
    return bad == 0 ? 0 : 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "levellint: %s\n", e.what());
    return 1;
  }
}
