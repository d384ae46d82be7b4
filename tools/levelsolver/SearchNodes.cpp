/*
 * Keeps game states alive as forked processes that the searching process steers through pipes.
 * Expand writes a command to a node's FIFO, the node forks, and the copy plays the segment and
 * writes a NodeState to the shared pipe, where Collect picks it up. Collect also opens the new
 * node's FIFO for writing, so a node has to be collected before it can be expanded.
 */
#include "tools/levelsolver/SearchNodes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "tools/levelkit/LevelSession.h"

namespace leapling::tools {

namespace {
// A waiting node looks this often whether the search that made it is still there, and
// ends when it is not (a node may wait for a long time in a long search).
constexpr int kLookMs = 1000;
// Counted afresh for each report, so a Collect of many nodes may take longer than this in all.
constexpr int kReportWaitMs = 60000;

// POSIX keeps a pipe write of up to PIPE_BUF bytes whole, so reports of nodes that finish together
// do not mix and Collect can read them as fixed-size records.
static_assert(sizeof(NodeState) < PIPE_BUF, "a report is written to the shared pipe at once");

// Carries on after short writes and interrupts. On another error, such as a reader that has gone,
// it returns without telling the caller.
void WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// The next line from `fd`, or false at its end or once process `owner` has gone.
bool ReadLine(int fd, std::string& buffer, std::string& line, pid_t owner) {
  // One read may bring several lines. What follows the first newline stays in buffer, and the next
  // call serves it before it polls again.
  for (;;) {
    size_t end = buffer.find('\n');
    if (end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return true;
    }
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, kLookMs);
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) {
      // Signal 0 is not delivered; it only tests whether the process exists.
      if (kill(owner, 0) != 0 && errno == ESRCH) return false;
      continue;
    }
    char chunk[512];
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

// Leaves held at the segment's direction, so copies forked from this state later press and release
// only what changes.
void PlaySegment(LevelSession& session, const Segment& segment, Segment::Held& held) {
  uint64_t start = session.frame();
  std::vector<lp::ScriptedInput> events = segment.Events(start, held);
  size_t next = 0;
  for (int i = 0; i < segment.frames; ++i) {
    std::vector<lp::InputEvent> now;
    for (; next < events.size() && events[next].frame <= session.frame(); ++next) now.push_back(events[next].event);
    session.Frame(now);
  }
}
}  // namespace

bool NodeState::won() const {
  return gameState == static_cast<int>(LevelManager::GameStates::Winning) ||
         gameState == static_cast<int>(LevelManager::GameStates::WonScreen);
}

SearchNodes::SearchNodes(LevelSession& session, Segment::Held held) {
  std::string pattern = (std::filesystem::temp_directory_path() / "leapling-solver-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the solver's FIFOs");
  folder_ = pattern;
  if (pipe(results_) != 0) throw std::runtime_error("cannot make the solver's report pipe");
  // A node that ended (it crashed) must not end the search with it when it is written to.
  signal(SIGPIPE, SIG_IGN);
  // Set before the fork, so every node inherits the search's pid. A node's own parent is usually
  // another node and would not do.
  owner_ = static_cast<int>(getpid());
  int id = nextId_++;
  if (mkfifo(FifoOf(id).c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO in " + folder_);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork the solver's first node");
  if (pid == 0) ServeAsNode(session, id, held);
  std::vector<NodeState> first = Collect(1);
  if (first.empty()) throw std::runtime_error("the solver's first node did not report");
  root_ = first.front();
}

// Only the first node is a direct child of this process. For the others waitpid just fails, and
// WNOHANG keeps it from blocking.
SearchNodes::~SearchNodes() {
  for (const auto& [id, fd] : commandFds_) close(fd);
  for (const auto& [id, pid] : pids_) kill(pid, SIGKILL);
  for (const auto& [id, pid] : pids_) waitpid(pid, nullptr, WNOHANG);
  close(results_[0]);
  close(results_[1]);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string SearchNodes::FifoOf(int id) const { return folder_ + "/" + std::to_string(id); }

// Returns without waiting, so many segments can play at once. The FIFO is made before the command
// goes out because the copy opens it by name. A jump right for 8 of 24 frames as node 5 is sent as
// "expand 5 1 8 24 0".
int SearchNodes::Expand(int parent, const Segment& segment) {
  int id = nextId_++;
  if (mkfifo(FifoOf(id).c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO in " + folder_);
  WriteAll(commandFds_.at(parent), "expand " + std::to_string(id) + " " + segment.ToText() + "\n");
  return id;
}

std::vector<NodeState> SearchNodes::Collect(size_t count) {
  std::vector<NodeState> reports;
  while (reports.size() < count) {
    pollfd p{results_[0], POLLIN, 0};
    if (poll(&p, 1, kReportWaitMs) <= 0) break;
    NodeState state;
    ssize_t n = read(results_[0], &state, sizeof state);
    if (n != static_cast<ssize_t>(sizeof state)) break;
    pids_[state.id] = state.pid;
    // The node's FIFO exists and is open for reading by now: open its other end.
    commandFds_[state.id] = open(FifoOf(state.id).c_str(), O_WRONLY);
    reports.push_back(state);
  }
  return reports;
}

// Commands are read in order, so a node told to quit right after several expands forks those
// copies first. Forgetting the pid keeps the destructor from signalling a process that has ended.
void SearchNodes::Quit(int id) {
  auto fd = commandFds_.find(id);
  if (fd != commandFds_.end()) {
    WriteAll(fd->second, "quit\n");
    close(fd->second);
    commandFds_.erase(fd);
  }
  pids_.erase(id);
  unlink(FifoOf(id).c_str());
}

void SearchNodes::Report(LevelSession& session, int id) const {
  NodeState state;
  state.id = id;
  state.pid = static_cast<int>(getpid());
  lp::Vector3 feet = session.hero().transform()->position();
  state.x = feet.x;
  state.y = feet.y;
  state.coins = session.level().coinsObtainedThisLevel;
  state.coinsInLevel = LevelManager::coinsThisLevel;
  state.gameState = static_cast<int>(session.level().gameState);
  state.dying = session.hero().isDying;
  state.form = static_cast<int>(session.hero().playerState);
  state.frame = session.frame();
  ssize_t written = write(results_[1], &state, sizeof state);
  (void)written;
}

// The same loop serves a node and its copies: after a fork the parent goes on to its next command,
// while the copy takes the child's id and FIFO, plays the segment and then waits for commands of
// its own.
void SearchNodes::ServeAsNode(LevelSession& session, int id, Segment::Held held) {
  // A node's copies are its own to end; nobody waits for them.
  signal(SIGCHLD, SIG_IGN);
  close(results_[0]);
  for (const auto& [other, fd] : commandFds_) close(fd);
  // On Linux, opening a FIFO with O_RDWR does not wait for a writer. A read-only open would block
  // here, since the search opens its end only after the report below.
  int commands = open(FifoOf(id).c_str(), O_RDWR);
  Report(session, id);
  std::string buffer, line;
  while (commands >= 0 && ReadLine(commands, buffer, line, static_cast<pid_t>(owner_))) {
    std::istringstream words(line);
    std::string verb;
    int child = 0;
    words >> verb >> child;
    if (verb != "expand") break;
    std::string rest;
    std::getline(words, rest);
    Segment segment = Segment::FromText(rest);
    pid_t pid = fork();
    if (pid != 0) continue;
    close(commands);
    // Lines already read after this expand are meant for the parent; the copy would otherwise
    // carry them out too.
    buffer.clear();
    id = child;
    commands = open(FifoOf(id).c_str(), O_RDWR);
    PlaySegment(session, segment, held);
    Report(session, id);
  }
  // Leave without unwinding: the engine's objects belong to the process the node copied.
  _exit(0);
}

}  // namespace leapling::tools
