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
};

}  // namespace leapling::tools
