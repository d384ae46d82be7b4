/*
 * Keeps frame times as runs of equal values, growing at the back and trimmed at the front, while
 * begin_ and end_ stay absolute pass numbers.
 */
#include "platform/anim/FrameTimes.h"

namespace lp {

void FrameTimes::Add(float dt) {
  if (!runs_.empty() && runs_.back().dt == dt)
    ++runs_.back().count;
  else
    runs_.push_back({dt, 1});
  ++end_;
}

void FrameTimes::DropBefore(uint64_t pass) {
  while (!runs_.empty() && begin_ + runs_.front().count <= pass) {
    begin_ += runs_.front().count;
    runs_.pop_front();
  }
  if (runs_.empty()) {
    begin_ = end_;
    return;
  }
  // With a front run covering passes 5 to 9, dropping before 7 leaves a count of 3 and begin_ at
  // 7.
  if (pass > begin_) {
    runs_.front().count -= pass - begin_;
    begin_ = pass;
  }
}

}  // namespace lp
