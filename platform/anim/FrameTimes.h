#pragma once
// The frame times of the animation passes, numbered from 0, kept from the oldest pass a
// resting animator still has to catch up on: a resting animator is brought to where it
// would be by playing the passes it missed, with the very times they had. Equal times in
// a row (every frame of a headless run) are one entry.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace lp {

class FrameTimes {
 public:
  // Adds the time of pass number end().
  void Add(float dt);
  // The number of the next pass to be added.
  uint64_t end() const { return end_; }
  // The oldest pass kept.
  uint64_t begin() const { return begin_; }
  // Forgets the passes before `pass` (at most end()).
  void DropBefore(uint64_t pass);
  size_t runs() const { return runs_.size(); }

  // Calls visit(dt, count) for the passes [from, to), oldest first, `count` passes of
  // `dt` seconds at a time. Precondition: begin() <= from <= to <= end().
  template <class Visit>
  void ForEach(uint64_t from, uint64_t to, Visit visit) const;

 private:
  struct Run {
    float dt;
    uint64_t count;
  };
  std::deque<Run> runs_;
  uint64_t begin_ = 0, end_ = 0;
};

template <class Visit>
void FrameTimes::ForEach(uint64_t from, uint64_t to, Visit visit) const {
  uint64_t runStart = begin_;
  for (const Run& run : runs_) {
    uint64_t runEnd = runStart + run.count;
    uint64_t first = from > runStart ? from : runStart;
    uint64_t last = to < runEnd ? to : runEnd;
    if (first < last) visit(run.dt, last - first);
    if (runEnd >= to) return;
    runStart = runEnd;
  }
}

}  // namespace lp
