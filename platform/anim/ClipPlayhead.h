#pragma once
// The play head of one clip: how far it has played since its start and which events it
// passes on each advance. Each event fires once per pass: a looping clip passes it again
// every loop, a clip that does not loop stops at its end and fires nothing more.
#include <cstdint>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace lp {

class ClipPlayhead {
 public:
  // Back to the start; events at time 0 fire on the next advance that moves the head.
  void Restart();
  // Moves the head `seconds` (>= 0) of clip time forward and appends the events it passed
  // to `passed`, in the order they were reached. Nothing happens for 0 seconds.
  void Advance(const AnimationClip& clip, double seconds, std::vector<const AnimationEvent*>& passed);
  // The same as `times` calls of Advance by `seconds`, bit for bit, in a few steps, for a
  // clip without events (the precondition).
  void FastForward(const AnimationClip& clip, double seconds, uint64_t times);

  // Seconds played since the start, not wrapped (a looping clip keeps counting).
  double elapsed() const { return elapsed_; }
  // Elapsed time in lengths of the clip (1 at the end of the first pass).
  double NormalizedTime(const AnimationClip& clip) const;
  // A clip that does not loop is at its end; a looping one finished a pass in the last
  // advance.
  bool AtEnd(const AnimationClip& clip) const;

 private:
  void CollectLooping(const AnimationClip& clip, double from, double to, std::vector<const AnimationEvent*>& passed) const;
  void CollectOnce(const AnimationClip& clip, double from, double to, std::vector<const AnimationEvent*>& passed) const;

  double elapsed_ = 0;
  bool atStart_ = true;
  bool finishedPass_ = false;
};

}  // namespace lp
