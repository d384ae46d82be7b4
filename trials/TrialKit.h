#pragma once
// What every trial needs: runs of the real program (with a time limit, or killed at a
// chosen moment), private folders, files, a pool of workers, and the tally of figures
// each trial prints. A trial exits with 1 when any case broke the promise.
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lp::trials {

struct GameRun {
  int status = -1;     // exit status, or -1
  int signal = 0;      // the signal that ended it, or 0
  bool timedOut = false;
  double seconds = 0;
  std::string out, err;
};

struct RunOptions {
  std::vector<std::string> environment;  // NAME=VALUE added to the trial's own
  double limitSeconds = 60;               // then SIGKILL and timedOut
  std::optional<double> killAfterSeconds;  // SIGKILL at this moment, as a crash would
};

// Runs build/leapling with `arguments`.
GameRun RunGame(const std::vector<std::string>& arguments, const RunOptions& options = {});
// Starts it without waiting; Finish waits for it.
pid_t StartGame(const std::vector<std::string>& arguments, const std::string& errFile,
                const std::vector<std::string>& environment = {});
int FinishGame(pid_t pid);

// Held while a game is being started. A trial that holds a store (and so a folder's
// lock) in its own process holds it too: a child being started carries copies of the
// trial's descriptors, the lock among them, until it runs the game.
std::mutex& StartMutex();

// A fresh folder below the temporary folder, removed with what is in it.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Names in `folder` that start with `prefix`.
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix);

// Runs job(0) ... job(count - 1) on as many threads as the machine has cores, at most 8
// (LEAPLING_TRIAL_WORKERS overrides).
void ForEach(int count, const std::function<void(int)>& job);
// The count a trial was asked to do: LEAPLING_TRIAL_SCALE (default 1) times `normal`.
int Scaled(int normal);

// Named counts and the first few faults, safe to fill from many workers.
class Tally {
 public:
  explicit Tally(std::string trial) : trial_(std::move(trial)) {}
  void Count(const std::string& figure, long n = 1);
  // A broken promise: counted, and the first ones are printed with `detail`.
  void Fault(const std::string& kind, const std::string& detail);
  // Prints the figures and the faults; returns the exit status (1 with any fault).
  int Report();

 private:
  std::string trial_;
  std::mutex mutex_;
  std::vector<std::pair<std::string, long>> figures_;
  std::map<std::string, long> faults_;
  std::vector<std::string> shown_;
};

}  // namespace lp::trials
