#pragma once
// Saved game states for the solver, kept by forked copies of the process: each node is a
// process holding one state of the level, waiting for commands. Asked to try a segment,
// a node forks; the copy plays the segment, reports the state it reached and waits in
// turn. So a search tries each segment from where it left off instead of replaying the
// level from its start. Nodes report on one pipe; commands go to each node's own FIFO.
// Linux only (fork, mkfifo); every node left is killed by its pid at the end, and a node
// whose search has ended without that ends by itself.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/levelsolver/Segment.h"

namespace leapling::tools {

class LevelSession;

// What a node reports about the state it holds.
struct NodeState {
  int id = 0;
  int pid = 0;
  float x = 0, y = 0;  // the hero's feet
  int coins = 0;        // taken so far
  int coinsInLevel = 0;
  int gameState = 0;    // LevelManager::GameStates
  bool dying = false;
  int form = 0;         // PlayerController::PlayerStates: the big hero can fire, the small one not
  uint64_t frame = 0;   // frames stepped
  bool won() const;
};

class SearchNodes {
 public:
  // Forks the first node, holding `session`'s state as it is now (and `held`).
  SearchNodes(LevelSession& session, Segment::Held held);
  ~SearchNodes();
  SearchNodes(const SearchNodes&) = delete;
  SearchNodes& operator=(const SearchNodes&) = delete;

  // The first node's report.
  const NodeState& root() const { return root_; }
  // Asks node `parent` to try `segment` in a new node; gives the new node's id, whose
  // report Collect brings.
  int Expand(int parent, const Segment& segment);
  // The reports of the next `count` nodes to finish their segment, in no order; a node
  // that does not report within a minute (it crashed) is left out.
  std::vector<NodeState> Collect(size_t count);
  // Ends a node (its own copies live on).
  void Quit(int id);

 private:
  std::string FifoOf(int id) const;
  [[noreturn]] void ServeAsNode(LevelSession& session, int id, Segment::Held held);
  void Report(LevelSession& session, int id) const;

  std::string folder_;
  int owner_ = 0;  // the searching process, whose nodes end when it does
  int results_[2] = {-1, -1};
  int nextId_ = 0;
  std::map<int, int> commandFds_;  // node id -> the write end of its FIFO
  std::map<int, int> pids_;        // node id -> pid, once reported
  NodeState root_;
};

}  // namespace leapling::tools
