#pragma once
// The solver's search: best first over saved states. The frontier holds living states
// (SearchNodes), best first by how far right the hero is (and, when every coin is wanted,
// how many he has). Each round the best few are moved on by every segment choice; states
// in which the hero dies or falls below the map are dropped, and so is a state in a cell
// of the level (place, height, coins taken, the hero's form) that a state has reached before, so that the
// search spreads instead of going round. A dead end only sends the search back to the
// next best state. A state in which the level is won (with every coin, if asked) ends the
// search; so does a search that has stopped getting anywhere.
#include <cstdint>
#include <vector>

#include "tools/levelsolver/SearchNodes.h"
#include "tools/levelsolver/Segment.h"

namespace leapling::tools {

struct SearchOptions {
  int expandPerRound = 8;  // states moved on together (they play at once)
  int frontier = 256;      // living states kept at most
  int segmentFrames = 24;
  bool allCoins = false;
  bool shoot = false;  // every segment taps shoot
  uint64_t maxFrames = 36000;  // ten minutes of play
  // Give up after this many rounds without a better state.
  int stallRounds = 300;
};

struct SearchResult {
  bool won = false;
  std::vector<Segment> segments;  // from the first frame of play
  NodeState last;                 // the winning state, or the best one reached
  int statesTried = 0;
};

class BestFirstSearch {
 public:
  static SearchResult Run(SearchNodes& nodes, const SearchOptions& options);
  // How much a state is worth to the search.
  static double Score(const NodeState& state, const SearchOptions& options);
};

}  // namespace leapling::tools
