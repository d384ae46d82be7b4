/*
 * A background thread sleeps until a load is armed, then waits out the limit, while Arm, Disarm
 * and the destructor change the shared state under the mutex and wake it. If nothing changes in
 * time, it prints the armed description and aborts the process.
 */
#include "LoadWatchdog.h"

#include <cstdio>
#include <cstdlib>

namespace lp::robustness {

LoadWatchdog::LoadWatchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}

LoadWatchdog::~LoadWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void LoadWatchdog::Arm(const std::string& what) {
  {
    std::lock_guard lock(mutex_);
    what_ = what;
    armed_ = true;
    ++generation_;
  }
  changed_.notify_all();
}

void LoadWatchdog::Disarm() {
  {
    std::lock_guard lock(mutex_);
    armed_ = false;
    ++generation_;
  }
  changed_.notify_all();
}

void LoadWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      changed_.wait(lock);
      continue;
    }
    // Comparing generations instead of testing armed_ restarts the clock even when a Disarm and
    // the next Arm both happen before this thread wakes.
    unsigned long watched = generation_;
    if (!changed_.wait_for(lock, limit_, [&] { return stopping_ || generation_ != watched; })) {
      std::fprintf(stderr, "\nhung for %lld s loading %s\n", static_cast<long long>(limit_.count()), what_.c_str());
      std::abort();
    }
  }
}

}  // namespace lp::robustness
