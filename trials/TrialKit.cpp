/*
 * Runs the game as a child process for trials and gathers what it did. RunGame starts it through
 * StartGame with its output sent to files in a scratch folder, polls until it ends or its time is
 * up, then reads the files back into a GameRun. ForEach spreads jobs over threads, and a Tally
 * collects figures and faults under a lock; its Report prints them and returns 0 when there were
 * no faults.
 */
#include "TrialKit.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace lp::trials {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The pointers lead into the strings given, so those must outlive the spawn and stay unchanged.
// The closing null ends the list, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The trial's environment with `extra` added (later names win) and the dummy drivers.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> all = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) all.emplace_back(*e);
  for (const std::string& e : extra) all.push_back(e);
  return all;
}

void Decode(int status, GameRun& run) {
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
}

}  // namespace

// The caller owns the returned process and has to wait for it, as RunGame does or through
// FinishGame, or it stays a zombie.
pid_t StartGame(const std::vector<std::string>& arguments, const std::string& errFile,
                const std::vector<std::string>& environment) {
  std::vector<std::string> argv = {std::string(LEAPLING_BINARY_DIR) + "/leapling"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env = Environment(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (errFile + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  auto args = Pointers(argv);
  auto envp = Pointers(env);
  int failed = 0;
  {
    // Code that holds this mutex elsewhere keeps StartGame from spawning a game meanwhile.
    std::lock_guard<std::mutex> lock(StartMutex());
    failed = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

std::mutex& StartMutex() {
  static std::mutex mutex;
  return mutex;
}

int FinishGame(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

GameRun RunGame(const std::vector<std::string>& arguments, const RunOptions& options) {
  Folder scratch;
  const std::string errFile = scratch / "err";
  GameRun run;
  const auto start = Clock::now();
  pid_t pid = StartGame(arguments, errFile, options.environment);
  // A planned kill replaces the time limit, and only reaching the limit counts as timing out
  // below.
  const double killAt = options.killAfterSeconds.value_or(options.limitSeconds);
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (run.seconds >= killAt) {
      ::kill(pid, SIGKILL);
      // The killed process still has to be reaped, and its status read for Decode.
      status = FinishGame(pid);
      run.timedOut = !options.killAfterSeconds;
      break;
    }
    // Finer steps near a planned kill, so that it lands where it was meant to.
    std::this_thread::sleep_for(std::chrono::microseconds(killAt - run.seconds < 0.01 ? 100 : 2000));
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  Decode(status, run);
  // Copied out now, because scratch deletes the folder when this function returns.
  run.err = ReadFile(errFile);
  run.out = ReadFile(errFile + ".out");
  return run;
}

Folder::Folder() {
  std::string pattern = (fs::temp_directory_path() / "lp_trial_XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so path_ is taken afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

Folder::~Folder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// A file that cannot be opened reads as empty, just like one with no bytes.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  return names;
}

// Each index from 0 to count - 1 is handed to one worker by the shared counter. Jobs run at the
// same time, so they must guard what they share, and an exception leaving one ends the process.
void ForEach(int count, const std::function<void(int)>& job) {
  const char* asked = std::getenv("LEAPLING_TRIAL_WORKERS");
  int workers = asked ? std::atoi(asked) : static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  // A setting of 0, or one that is no number, still gives one worker.
  for (int w = 0; w < std::max(1, workers); ++w)
    threads.emplace_back([&] {
      for (int i = next++; i < count; i = next++) job(i);
    });
  for (auto& t : threads) t.join();
}

int Scaled(int normal) {
  const char* asked = std::getenv("LEAPLING_TRIAL_SCALE");
  double scale = asked ? std::atof(asked) : 1.0;
  // 200 at a scale of 0.25 gives 50; 3 at 0.1 comes to 0 and is raised to 1. A scale that is no
  // number or not positive counts as 1.
  return std::max(1, static_cast<int>(normal * (scale > 0 ? scale : 1.0)));
}

void Tally::Count(const std::string& figure, long n) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Searching a list keeps the figures in the order first counted, which is how Report prints
  // them.
  for (auto& [name, value] : figures_)
    if (name == figure) {
      value += n;
      return;
    }
  figures_.emplace_back(figure, n);
}

void Tally::Fault(const std::string& kind, const std::string& detail) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++faults_[kind];
  if (shown_.size() < 10) shown_.push_back(kind + ": " + detail);
}

// Reads without the lock, so it belongs after the threads that count have been joined.
int Tally::Report() {
  std::printf("== %s\n", trial_.c_str());
  for (const auto& [name, value] : figures_) std::printf("  %-40s %ld\n", name.c_str(), value);
  long total = 0;
  for (const auto& [kind, n] : faults_) total += n;
  std::printf("  %-40s %ld\n", "faults", total);
  for (const auto& [kind, n] : faults_) std::printf("    %-38s %ld\n", kind.c_str(), n);
  for (const std::string& line : shown_) std::printf("    e.g. %s\n", line.c_str());
  std::fflush(stdout);
  return total == 0 ? 0 : 1;
}

}  // namespace lp::trials
