#pragma once
// The process of a level tool, set up as the program sets itself up before its first
// scene: empty registries, the data folders (the source tree and the build's generated/
// folder), a fresh player data folder that is removed at the end, and the engine's and
// the game's registrations. One at a time.
#include <string>

#include "platform/app/GameEntry.h"

namespace leapling::tools {

class ToolProcess {
 public:
  // Throws std::runtime_error with the message of a broken data file.
  ToolProcess(const std::string& sourceDir = LEAPLING_SOURCE_DIR, const std::string& binaryDir = LEAPLING_BINARY_DIR);
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  const std::string& sourceDir() const { return sourceDir_; }
  const std::string& binaryDir() const { return binaryDir_; }
  const lp::GameHooks& hooks() const { return hooks_; }

 private:
  std::string sourceDir_, binaryDir_, dataFolder_;
  int ownerPid_ = 0;  // a forked copy leaves the data folder to the process that made it
  lp::GameHooks hooks_;
};

}  // namespace leapling::tools
