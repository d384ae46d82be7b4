// levelsolver LEVEL [options]: searches for an input script that wins LEVEL (an
// installed level's number, or a map file) headless, from a fresh store, and checks it
// with the program itself.
//
//   --all-coins        win only with every coin of the level taken (three stars)
//   --shoot            tap shoot in every step (for levels the big hero has to fire through)
//   --prefix SCRIPT    play SCRIPT first (e.g. the way to an item the search would not wait
//                      for) and search on from where it leaves the hero
//   --out FILE         write the script there (default: standard output)
//   --furthest FILE    when no win is found, write there the script of the furthest
//                      state reached, to watch where the search got stuck
//   --frontier N       living states kept at most (default 256)
//   --segment FRAMES   frames of one step (default 24)
//   --max-frames N     give up past this frame (default 36000)
//   --program PATH     the program that checks the script (default: the build's leapling)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "tools/levelkit/LevelSession.h"
#include "tools/levelkit/ToolProcess.h"
#include "tools/levelsolver/BestFirstSearch.h"
#include "tools/levelsolver/LevelPrelude.h"
#include "tools/levelsolver/SearchNodes.h"

namespace {

using leapling::tools::Segment;

struct Command {
  std::string level, out, furthest, prefix;
  std::string program = std::string(LEAPLING_BINARY_DIR) + "/leapling";
  leapling::tools::SearchOptions search;
};

int Usage() {
  std::fprintf(stderr, "usage: levelsolver LEVEL [--all-coins] [--shoot] [--prefix SCRIPT] [--out FILE] [--furthest FILE] "
                       "[--frontier N] [--segment FRAMES] [--max-frames N] [--program PATH]\n");
  return 2;
}

bool Parse(int argc, char** argv, Command& c) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--all-coins") c.search.allCoins = true;
    else if (arg == "--shoot") c.search.shoot = true;
    else if (arg == "--out") c.out = value();
    else if (arg == "--furthest") c.furthest = value();
    else if (arg == "--prefix") c.prefix = value();
    else if (arg == "--frontier") c.search.frontier = std::atoi(value().c_str());
    else if (arg == "--segment") c.search.segmentFrames = std::atoi(value().c_str());
    else if (arg == "--max-frames") c.search.maxFrames = std::strtoull(value().c_str(), nullptr, 10);
    else if (arg == "--program") c.program = value();
    else if (!arg.empty() && arg[0] != '-' && c.level.empty()) c.level = arg;
    else return false;
  }
  return !c.level.empty() && c.search.frontier > 0 && c.search.segmentFrames > 1;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char ch : text) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

// The program's verdict on the script: its report, or null.
nlohmann::json PlayInProgram(const Command& c, const std::string& scene, const std::string& script, uint64_t frames) {
  std::string where = scene == "map" ? "--map " + Quoted(c.level) : "--level " + Quoted(scene);
  std::string line = Quoted(c.program) + " --headless " + where + " --input " + Quoted(script) + " --until-end --frames " +
                     std::to_string(frames) + " --report -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  if (!pipe) return nullptr;
  std::string out;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) out.append(chunk, n);
  return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
  Command c;
  if (!Parse(argc, argv, c)) return Usage();
  try {
    leapling::tools::ToolProcess process;
    leapling::tools::LevelSession session(c.level);
    std::string scene = leapling::tools::LevelSession::SceneFor(c.level);
    lp::InputScript script;
    for (const lp::ScriptedInput& event : leapling::tools::LevelPrelude::PlayToFirstFrameOfPlay(session)) script.Add(event);
    Segment::Held held;
    if (!c.prefix.empty())
      for (const lp::ScriptedInput& event :
           leapling::tools::LevelPrelude::PlayPrefix(session, lp::InputScript::Load(c.prefix), held.direction))
        script.Add(event);

    leapling::tools::SearchResult found;
    uint64_t start = 0;
    {
      leapling::tools::SearchNodes nodes(session, held);
      start = nodes.root().frame;
      found = leapling::tools::BestFirstSearch::Run(nodes, c.search);
    }
    std::fprintf(stderr, "levelsolver: %d states tried; %s at x %.2f, frame %llu, %d of %d coins\n", found.statesTried,
                 found.won ? "won" : "no win found; furthest", found.last.x,
                 static_cast<unsigned long long>(found.last.frame), found.last.coins, found.last.coinsInLevel);
    for (const lp::ScriptedInput& event : Segment::EventsOf(found.segments, start, held)) script.Add(event);
    if (!found.won) {
      if (!c.furthest.empty())
        std::ofstream(c.furthest) << "# Does not win level " << c.level << ": the furthest state levelsolver reached.\n"
                                  << script.ToText();
      return 1;
    }
    std::string text = "# Wins level " + c.level + (c.search.allCoins ? " with every coin" : "") +
                       " from a fresh store; found by levelsolver.\n" + script.ToText();
    std::string file = c.out;
    if (file.empty()) file = (std::filesystem::temp_directory_path() / ("levelsolver-" + std::to_string(getpid()))).string();
    std::ofstream(file) << text;
    nlohmann::json report = PlayInProgram(c, scene, file, found.last.frame + 600);
    if (c.out.empty()) {
      std::cout << text;
      std::filesystem::remove(file);
    }
    if (report.is_discarded()) {
      std::fprintf(stderr, "levelsolver: the program gave no report for the script\n");
      return 1;
    }
    const auto& level = report["level"];
    std::string state = level["state"].get<std::string>();
    int stars = level["stars"].get<int>();
    bool won = state == "Winning" || state == "WonScreen";
    std::fprintf(stderr, "levelsolver: the program plays it to %s at frame %d with %d stars\n", state.c_str(),
                 report["frames"].get<int>(), stars);
    return won && (!c.search.allCoins || stars == 3) ? 0 : 1;
  } catch (const lp::LoadError& e) {
    std::fprintf(stderr, "levelsolver: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelsolver: %s\n", e.what());
  }
  return 1;
}
