/*
 * Searches for winning input by growing a set of game states one segment at a time and keeping the
 * best. Each round of Run expands the beam with every choice, collects the results, returns on a
 * win, drops lost states, thins out near-equals and cuts the rest to the beam's width. Links to
 * parents stay for the whole search, so the segments of a state can be rebuilt after its ancestors
 * are quit.
 */
#include "tools/levelsolver/BeamSearch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "game/level/LevelManager.h"

namespace leapling::tools {

namespace {
// A coin is worth this many units of progress when every coin is wanted: enough to turn
// back or jump up for one, not enough to stay behind for ever.
constexpr double kCoinWorth = 12;

struct Link {
  int parent;
  Segment segment;
};

// Walks from the state back to the root, which has no link and so ends the loop, then turns the
// segments into playing order.
std::vector<Segment> ChainTo(int id, const std::map<int, Link>& links) {
  std::vector<Segment> chain;
  for (auto it = links.find(id); it != links.end(); it = links.find(it->second.parent)) chain.push_back(it->second.segment);
  std::reverse(chain.begin(), chain.end());
  return chain;
}
}  // namespace

double BeamSearch::Score(const NodeState& state, const SearchOptions& options) {
  // At x 50 with 3 coins this is 86 when all coins are wanted and 51.5 otherwise.
  return state.x + (options.allCoins ? kCoinWorth : 0.5) * state.coins;
}

SearchResult BeamSearch::Run(SearchNodes& nodes, const SearchOptions& options) {
  SearchResult result;
  result.last = nodes.root();
  std::vector<NodeState> beam = {nodes.root()};
  std::map<int, Link> links;
  const std::vector<Segment> choices = Segment::Choices(options.segmentFrames);
  while (!beam.empty() && beam.front().frame < options.maxFrames) {
    size_t asked = 0;
    for (const NodeState& state : beam)
      for (const Segment& segment : choices) {
        links[nodes.Expand(state.id, segment)] = {state.id, segment};
        ++asked;
      }
    std::vector<NodeState> reached = nodes.Collect(asked);
    result.statesTried += static_cast<int>(reached.size());
    // The parents go only now that Collect has brought in their children.
    for (const NodeState& state : beam) nodes.Quit(state.id);

    // The quickest win ends the search; with every coin wanted, only a win with all of them.
    const NodeState* winner = nullptr;
    for (const NodeState& state : reached)
      if (state.won() && (!options.allCoins || state.coins >= state.coinsInLevel) &&
          (!winner || Score(state, options) > Score(*winner, options)))
        winner = &state;
    if (winner) {
      result.won = true;
      result.last = *winner;
      result.segments = ChainTo(winner->id, links);
      for (const NodeState& state : reached) nodes.Quit(state.id);
      return result;
    }

    std::map<std::tuple<int, int, int>, NodeState> bestByCell;
    for (const NodeState& state : reached) {
      bool lost = state.dying || state.gameState != static_cast<int>(LevelManager::GameStates::InGame);
      if (lost) continue;
      // States in one half-unit square with equal coins compete for one place; the coin count
      // keeps a state that fetched a coin apart from one that ran past it. floor puts x -0.1 in
      // square -1, not in 0 with 0.1.
      auto cell = std::make_tuple(static_cast<int>(std::floor(state.x * 2)), static_cast<int>(std::floor(state.y * 2)),
                                  state.coins);
      auto [it, added] = bestByCell.emplace(cell, state);
      if (!added && Score(state, options) > Score(it->second, options)) it->second = state;
    }
    std::vector<NodeState> next;
    for (const auto& [cell, state] : bestByCell) next.push_back(state);
    std::sort(next.begin(), next.end(),
              [&](const NodeState& a, const NodeState& b) { return Score(a, options) > Score(b, options); });
    if (next.size() > static_cast<size_t>(options.beamWidth)) next.resize(static_cast<size_t>(options.beamWidth));
    for (const NodeState& state : reached)
      if (std::none_of(next.begin(), next.end(), [&](const NodeState& kept) { return kept.id == state.id; }))
        nodes.Quit(state.id);
    // Remembers the best score of all rounds, so a search without a win still returns its best
    // attempt, even when a later round loses every state.
    if (!next.empty() && Score(next.front(), options) > Score(result.last, options)) {
      result.last = next.front();
      result.segments = ChainTo(next.front().id, links);
    }
    beam = std::move(next);
  }
  for (const NodeState& state : beam) nodes.Quit(state.id);
  return result;
}

}  // namespace leapling::tools
