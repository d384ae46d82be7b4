#pragma once
// The process as the program sets it up before its first scene, for tests that play the
// game inside the test program: every process-wide registry starts empty
// (lp::EngineContext), the data folders are the source tree and the build's generated/
// folder, the player's data folder (store, analytics, screenshots) is a fresh temporary
// one, and the engine and the game make the same registration calls as in the program
// (lp::StartEngine with lp::RegisterGame). Everything is dropped again at the end. One at
// a time: a second would empty the registries under the first.
#include <map>
#include <string>

#include "TemporaryFolder.h"
#include "platform/app/GameEntry.h"

namespace leapling::testing {

class GameProcess {
 public:
  // `stored` is written to the progress store before anything reads it.
  explicit GameProcess(const std::map<std::string, int>& stored = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  const lp::testing::TemporaryFolder& dataFolder() const { return data_; }
  const lp::GameHooks& hooks() const { return hooks_; }

 private:
  static inline bool alive_ = false;
  lp::testing::TemporaryFolder data_;
  lp::GameHooks hooks_;
};

}  // namespace leapling::testing
