#include "tools/levelsolver/BestFirstSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"

namespace leapling::tools {

namespace {
// When every coin is wanted, a state with more of them comes first whatever its place: a
// coin left behind is lost for good (the view never scrolls back).
constexpr double kCoinWorth = 1000;
// A big hero is worth some way ahead: he survives a hit, breaks bricks and fires.
constexpr double kBigWorth = 40;

struct Link {
  int parent;
  Segment segment;
};

std::vector<Segment> ChainTo(int id, const std::map<int, Link>& links) {
  std::vector<Segment> chain;
  for (auto it = links.find(id); it != links.end(); it = links.find(it->second.parent)) chain.push_back(it->second.segment);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool Alive(const NodeState& state) {
  // Below the map's bottom nothing can bring the hero back.
  return !state.dying && state.y >= 0 && state.gameState == static_cast<int>(LevelManager::GameStates::InGame);
}

// A big hero and a small one at the same place are not the same state: only one can fire
// or break bricks.
using Cell = std::tuple<int, int, int, int>;
Cell CellOf(const NodeState& state) {
  return {static_cast<int>(std::floor(state.x * 2)), static_cast<int>(std::floor(state.y * 2)), state.coins, state.form};
}
}  // namespace

double BestFirstSearch::Score(const NodeState& state, const SearchOptions& options) {
  // Of two equal states, the earlier.
  using Form = PlayerController::PlayerStates;
  Form form = static_cast<Form>(state.form);
  double big = form == Form::Normal2Super || form == Form::Super ? kBigWorth : 0;
  return state.x + big + (options.allCoins ? kCoinWorth : 0.5) * state.coins - 1e-4 * static_cast<double>(state.frame);
}

SearchResult BestFirstSearch::Run(SearchNodes& nodes, const SearchOptions& options) {
  SearchResult result;
  result.last = nodes.root();
  auto better = [&](const NodeState& a, const NodeState& b) { return Score(a, options) > Score(b, options); };
  std::vector<NodeState> frontier = {nodes.root()};  // kept sorted, best first
  std::set<Cell> seen = {CellOf(nodes.root())};
  std::map<int, Link> links;
  const std::vector<Segment> choices = Segment::Choices(options.segmentFrames, options.shoot);
  int roundsWithoutGain = 0;
  while (!frontier.empty() && roundsWithoutGain < options.stallRounds) {
    size_t take = std::min(frontier.size(), static_cast<size_t>(options.expandPerRound));
    std::vector<NodeState> moving(frontier.begin(), frontier.begin() + static_cast<long>(take));
    frontier.erase(frontier.begin(), frontier.begin() + static_cast<long>(take));
    size_t asked = 0;
    for (const NodeState& state : moving)
      if (state.frame < options.maxFrames)
        for (const Segment& segment : choices) {
          links[nodes.Expand(state.id, segment)] = {state.id, segment};
          ++asked;
        }
    std::vector<NodeState> reached = nodes.Collect(asked);
    result.statesTried += static_cast<int>(reached.size());
    for (const NodeState& state : moving) nodes.Quit(state.id);

    // The best win ends the search; with every coin wanted, only a win with all of them.
    const NodeState* winner = nullptr;
    for (const NodeState& state : reached)
      if (state.won() && (!options.allCoins || state.coins >= state.coinsInLevel) && (!winner || better(state, *winner)))
        winner = &state;
    if (winner) {
      result.won = true;
      result.last = *winner;
      result.segments = ChainTo(winner->id, links);
      return result;
    }
    std::sort(reached.begin(), reached.end(), better);
    bool gained = false;
    for (const NodeState& state : reached) {
      if (!Alive(state) || !seen.insert(CellOf(state)).second) {
        nodes.Quit(state.id);
        continue;
      }
      frontier.insert(std::upper_bound(frontier.begin(), frontier.end(), state, better), state);
      if (better(state, result.last)) {
        result.last = state;
        result.segments = ChainTo(state.id, links);
        gained = true;
      }
    }
    while (frontier.size() > static_cast<size_t>(options.frontier)) {
      nodes.Quit(frontier.back().id);
      frontier.pop_back();
    }
    roundsWithoutGain = gained ? 0 : roundsWithoutGain + 1;
    if (std::getenv("LEVELSOLVER_TRACE"))
      std::fprintf(stderr, "round: %zu tried, frontier %zu, best x %.2f with %d coins at frame %llu, form %d\n",
                   reached.size(), frontier.size(), result.last.x, result.last.coins,
                   static_cast<unsigned long long>(result.last.frame), result.last.form);
  }
  for (const NodeState& state : frontier) nodes.Quit(state.id);
  return result;
}

}  // namespace leapling::tools
