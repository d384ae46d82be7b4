#pragma once
// The solver's search: a beam of saved states moved forward a segment at a time. Each
// step tries every segment choice from every state of the beam, drops the states in
// which the hero dies, keeps the best state of each small cell of the level (place,
// height and coins taken, so that different ways forward survive), and keeps the best
// of those by how far right the hero is (and, when every coin is wanted, how many he
// has). A state in which the level is won (with every coin, if asked) ends the search.
#include <cstdint>
#include <vector>

#include "tools/levelsolver/SearchNodes.h"
#include "tools/levelsolver/Segment.h"

namespace leapling::tools {

struct SearchOptions {
  int beamWidth = 8;
  int segmentFrames = 24;
  bool allCoins = false;
  uint64_t maxFrames = 36000;  // ten minutes of play
};

struct SearchResult {
  bool won = false;
  std::vector<Segment> segments;  // from the first frame of play
  NodeState last;                 // the winning state, or the furthest one reached
  int statesTried = 0;
};

class BeamSearch {
 public:
  static SearchResult Run(SearchNodes& nodes, const SearchOptions& options);
  // How much a state is worth to the beam.
  static double Score(const NodeState& state, const SearchOptions& options);
};

}  // namespace leapling::tools
