#pragma once
// Ends the test program, naming the case, when one load takes far longer than any load
// should: a loader that hangs on a broken file then fails at once and says where,
// instead of stalling the suite until the test runner's own time limit.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace lp::robustness {

class LoadWatchdog {
 public:
  explicit LoadWatchdog(std::chrono::seconds limit);
  ~LoadWatchdog();
  LoadWatchdog(const LoadWatchdog&) = delete;
  LoadWatchdog& operator=(const LoadWatchdog&) = delete;

  // Starts the clock for one load described by `what`; the next Arm or Disarm stops it.
  void Arm(const std::string& what);
  void Disarm();

 private:
  void Watch();

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string what_;
  bool armed_ = false;
  bool stopping_ = false;
  unsigned long generation_ = 0;
  std::thread thread_;
};

}  // namespace lp::robustness
