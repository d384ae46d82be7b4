/*
 * Prepares the process to load levels with a temporary data folder and clears up at the end. The
 * order matters: the context is reset first, and the roots, data folder and store are set before
 * the engine starts.
 */
#include "tools/levelkit/ToolProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/app/Engine.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/EngineContext.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/UserDataFolder.h"

namespace leapling::tools {

ToolProcess::ToolProcess(const std::string& sourceDir, const std::string& binaryDir)
    : sourceDir_(sourceDir), binaryDir_(binaryDir) {
  std::string pattern = (std::filesystem::temp_directory_path() / "leapling-tool-XXXXXX").string();
  // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  dataFolder_ = pattern;
  ownerPid_ = static_cast<int>(getpid());
  lp::EngineContext::Reset();
  lp::AssetPaths::SetRoots({sourceDir_, binaryDir_ + "/generated"});
  lp::UserDataFolder::SetOverride(dataFolder_);
  lp::KeyValueStore::Shared().Open(lp::UserDataFolder::File("progress.store"));
  std::string error;
  if (!lp::StartEngine(lp::RegisterGame, &hooks_, &error)) {
    // A constructor that throws gets no destructor call, so the folder is removed here.
    std::filesystem::remove_all(dataFolder_);
    throw std::runtime_error(error);
  }
}

ToolProcess::~ToolProcess() {
  if (static_cast<int>(getpid()) != ownerPid_) return;
  lp::EngineContext::Reset();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

}  // namespace leapling::tools
