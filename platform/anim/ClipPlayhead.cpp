#include "platform/anim/ClipPlayhead.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Math.h"

namespace lp {

namespace {
// Frame times such as 1/60 s do not add up exactly to a clip's length; every window is
// shifted by this much so that an event at the very end still fires in the frame that
// reaches it, and consecutive windows still meet without gap or overlap.
constexpr double kTimeTolerance = 1e-6;

bool InWindow(double t, double from, double to, bool includeFrom) {
  return (includeFrom ? t >= from : t > from + kTimeTolerance) && t <= to + kTimeTolerance;
}
}  // namespace

void ClipPlayhead::Restart() {
  elapsed_ = 0;
  atStart_ = true;
  finishedPass_ = false;
}

void ClipPlayhead::Advance(const AnimationClip& clip, double seconds, std::vector<const AnimationEvent*>& passed) {
  finishedPass_ = false;
  if (seconds <= 0) return;
  double from = elapsed_;
  bool looping = clip.loop && clip.length > 0;
  double to = looping ? from + seconds : std::min(from + seconds, static_cast<double>(clip.length));
  if (looping) {
    CollectLooping(clip, from, to, passed);
    finishedPass_ = std::floor((to + kTimeTolerance) / clip.length) > std::floor((from + kTimeTolerance) / clip.length);
  } else if (to > from || atStart_) {
    CollectOnce(clip, from, to, passed);
  }
  elapsed_ = to;
  atStart_ = false;
}

void ClipPlayhead::FastForward(const AnimationClip& clip, double seconds, uint64_t times) {
  assert(clip.events.empty() && "only a clip without events is played ahead in one go");
  if (times == 0) return;
  if (seconds > 0 && times > 1) {
    // Every pass but the last: the sum of the steps as Advance adds them up; a clip that
    // does not loop stops at its end, where the sum passes it.
    double to = RepeatedSum(elapsed_, seconds, times - 1);
    bool looping = clip.loop && clip.length > 0;
    elapsed_ = looping ? to : std::min(to, static_cast<double>(clip.length));
    atStart_ = false;
  }
  // The last as it comes, which says whether it finished a pass.
  std::vector<const AnimationEvent*> none;
  Advance(clip, seconds, none);
}

void ClipPlayhead::CollectOnce(const AnimationClip& clip, double from, double to,
                               std::vector<const AnimationEvent*>& passed) const {
  for (const AnimationEvent& e : clip.events)
    if (InWindow(e.time, from, to, atStart_)) passed.push_back(&e);
}

void ClipPlayhead::CollectLooping(const AnimationClip& clip, double from, double to,
                                  std::vector<const AnimationEvent*>& passed) const {
  double length = clip.length;
  double firstPass = std::max(0.0, std::floor((from + kTimeTolerance) / length) - 1);
  double lastPass = std::floor((to + kTimeTolerance) / length);
  for (double pass = firstPass; pass <= lastPass; ++pass)
    for (const AnimationEvent& e : clip.events) {
      double at = pass * length + e.time;
      if (InWindow(at, from, to, atStart_ && at == 0)) passed.push_back(&e);
    }
}

double ClipPlayhead::NormalizedTime(const AnimationClip& clip) const {
  if (clip.length <= 0) return atStart_ ? 0 : 1;
  return elapsed_ / clip.length;
}

bool ClipPlayhead::AtEnd(const AnimationClip& clip) const {
  if (clip.loop && clip.length > 0) return finishedPass_;
  return !atStart_ && elapsed_ + kTimeTolerance >= clip.length;
}

}  // namespace lp
