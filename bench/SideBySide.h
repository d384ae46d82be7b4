#pragma once
// Times two jobs in alternating blocks, so that the load of a shared machine weighs on
// both alike, and gives the ratio of their mean times: the median over repetitions. A
// ratio measured this way means the same on any machine; print it with PrintRatio.
// The time is the processor time of the calling thread: what the work itself costs,
// without the time it waits for the disk (a level's end saves the player's progress, and
// a flush to disk can take longer than a hundred frames) or stands aside for other
// programs.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct TimedJob {
  std::function<void()> unit;     // one measured unit: a frame, a step
  int unitsPerBlock = 1;
  std::function<void()> prepare;  // before each block, not timed (a restart, a fresh display); may be empty
};

struct Mean {
  double seconds = 0;
  long units = 0;
  double PerUnit() const { return units ? seconds / static_cast<double>(units) : 0.0; }
};

// The calling thread's processor time so far, in seconds.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double TimeBlock(const TimedJob& job, Mean& mean) {
  if (job.prepare) job.prepare();
  double start = ThreadSeconds();
  for (int i = 0; i < job.unitsPerBlock; ++i) job.unit();
  double seconds = ThreadSeconds() - start;
  mean.seconds += seconds;
  mean.units += job.unitsPerBlock;
  return seconds;
}

// The median over `repetitions` of (mean time of a unit of `a`) / (mean time of a unit
// of `b`), each repetition running blocks of both in turn for about `seconds`.
inline double SideBySideRatio(const TimedJob& a, const TimedJob& b, double seconds, int repetitions = 5) {
  // A block of each first, untimed: caches, pages and the first pictures settle.
  Mean warmUp;
  TimeBlock(a, warmUp);
  TimeBlock(b, warmUp);
  std::vector<double> ratios;
  for (int r = 0; r < repetitions; ++r) {
    Mean ma, mb;
    double spent = 0;
    do {
      spent += TimeBlock(a, ma);
      spent += TimeBlock(b, mb);
    } while (spent < seconds / repetitions);
    ratios.push_back(ma.PerUnit() / mb.PerUnit());
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 2];
}

// One line of the form every benchmark ends with, for comparing runs across machines.
inline void PrintRatio(const char* name, double ratio) { std::printf("ratio %s: %.3f\n", name, ratio); }

}  // namespace bench
