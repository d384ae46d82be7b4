#pragma once
// What a player does before a level is in play: waits out the ready screen and closes
// the first level's tutorial. The solver plays it once and searches from there; or it
// plays a designer's script for the start of the level and searches on from its end.
#include <vector>

#include "platform/input/InputScript.h"

namespace leapling::tools {

class LevelSession;

class LevelPrelude {
 public:
  // Plays `session` to its first frame of play (at most `limit` frames) and gives the
  // events it fed; throws std::runtime_error when the level never comes into play.
  static std::vector<lp::ScriptedInput> PlayToFirstFrameOfPlay(LevelSession& session, int limit = 3000);
  // Plays `script` (written for the level from a fresh start, its frames counted from the
  // first) in `session` up to the frame after its last event and gives its events. Throws
  // std::runtime_error when the level is not in play then, or when the script leaves a
  // key held (the search starts with nothing held).
  static std::vector<lp::ScriptedInput> PlayScript(LevelSession& session, const lp::InputScript& script);
};

}  // namespace leapling::tools
