#pragma once
// What a player does before a level is in play: waits out the ready screen and closes
// the first level's tutorial. The solver plays it once and searches from there.
#include <vector>

#include "platform/input/InputScript.h"

namespace leapling::tools {

class LevelSession;

class LevelPrelude {
 public:
  // Plays `session` to its first frame of play (at most `limit` frames) and gives the
  // events it fed; throws std::runtime_error when the level never comes into play.
  static std::vector<lp::ScriptedInput> PlayToFirstFrameOfPlay(LevelSession& session, int limit = 3000);
  // Plays the events of `prefix` (a script from a fresh start, whose first event comes
  // after the first frame of play) at their frames, up to the frame after its last one,
  // and gives them; `direction` is left as the direction held then (-1, 0, 1). Throws
  // std::runtime_error for an event before the session's frame, or when both left and
  // right are held at the end.
  static std::vector<lp::ScriptedInput> PlayPrefix(LevelSession& session, const lp::InputScript& prefix,
                                                   int& direction);
};

}  // namespace leapling::tools
