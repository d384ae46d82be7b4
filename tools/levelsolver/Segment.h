#pragma once
// A short stretch of play the solver tries from a saved state: a direction held for the
// whole stretch, a jump held for its first frames and, for levels where the big hero
// fires, a tap of shoot on its first frame; and the input events that make it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace leapling::tools {

struct Segment {
  int direction = 1;  // -1 left, 0 none, 1 right
  int jumpFrames = 0;  // jump held for the first jumpFrames frames; 0: no jump; < frames
  int frames = 24;
  bool shoot = false;  // shoot tapped on the first frame (the big hero fires; the small one does nothing)

  // What is held between segments: the direction of the last one (no jump).
  struct Held {
    int direction = 0;
  };

  // The events of this segment started at frame `start` after `held`, with each event's
  // offset from the start; leaves `held` as the segment ends.
  std::vector<lp::ScriptedInput> Events(uint64_t start, Held& held) const;

  // The events of `segments` played one after another from frame `start`, after `held`
  // (nothing held, when not given).
  static std::vector<lp::ScriptedInput> EventsOf(const std::vector<Segment>& segments, uint64_t start, Held held);
  static std::vector<lp::ScriptedInput> EventsOf(const std::vector<Segment>& segments, uint64_t start);

  std::string ToText() const;  // "d j f s", for the commands between the solver's processes
  static Segment FromText(const std::string& text);

  // The segments tried from every state: each direction with several jump lengths, each
  // tapping shoot when `shoot`.
  static std::vector<Segment> Choices(int frames, bool shoot);
};

}  // namespace leapling::tools
