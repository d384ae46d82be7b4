// levelsketch SKETCH.txt MAP.tmj: turns a level drawn as text into a Tiled map
// (tools/levelsketch/LevelSketch.h tells the sketch's lines). Check the map with
// levellint, try it with `leapling --map MAP.tmj`, and finish it in Tiled.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/levelsketch/LevelSketch.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelsketch SKETCH.txt MAP.tmj\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "levelsketch: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    nlohmann::json map = leapling::tools::LevelSketch::ToMap(text.str(), argv[1], argv[2], LEAPLING_SOURCE_DIR);
    std::ofstream(argv[2]) << map.dump(1) << "\n";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelsketch: %s\n", e.what());
    return 1;
  }
  return 0;
}
