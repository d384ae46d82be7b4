#pragma once
// A clip: a length, a loop flag, keyed tracks and events at times. Clips are loaded
// from scenes/animations/NAME.clip.json (see docs/animation.md) and shared, read-only,
// by every animator that plays them.
#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"
#include "platform/core/Field.h"

namespace lp {

// A registered method called on the animator's own object when the play head passes
// `time`.
struct AnimationEvent {
  float time = 0;  // seconds from the start of the clip, 0..length
  std::string method;
  MethodArg argument;
  // The object whose components answer it: a chain of child names below the animator's
  // object ("GemsIndicator"), or "" for the animator's own object.
  std::string path;
};

class AnimationClip {
 public:
  std::string name;  // as referenced by controllers, e.g. "hero/walk"
  std::string file;  // where it came from, for messages
  float length = 0;  // seconds, > 0 when looping
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time; equal times keep file order

  // The time within one pass, in 0..length, for a play head `elapsed` seconds after the
  // start (looping clips wrap, others stop at their end).
  float LocalTime(double elapsed) const;
};

}  // namespace lp
