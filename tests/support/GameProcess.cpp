/*
 * Brings the engine up for a test and takes it down again. The order counts: the registries are
 * emptied before anything registers, and the store is opened in the overridden folder and filled
 * before the engine starts.
 */
#include "GameProcess.h"

#include <stdexcept>

#include "platform/app/Engine.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/EngineContext.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/UserDataFolder.h"

namespace leapling::testing {

GameProcess::GameProcess(const std::map<std::string, int>& stored) {
  // Checked before the Reset, so a refused second object leaves the first one working.
  if (alive_) throw std::logic_error("one GameProcess at a time: the second would reset the first's registries");
  lp::EngineContext::Reset();
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  lp::UserDataFolder::SetOverride(data_.path());
  lp::KeyValueStore& store = lp::KeyValueStore::Shared();
  store.Open(lp::UserDataFolder::File("progress.store"));
  for (const auto& [key, value] : stored) store.SetInt(key, value);
  std::string error;
  if (!lp::StartEngine(lp::RegisterGame, &hooks_, &error)) throw std::runtime_error(error);
  // Set last: a constructor that throws never runs the destructor, so an earlier true would block
  // every later GameProcess.
  alive_ = true;
}

GameProcess::~GameProcess() {
  // Before the data folder goes, so that a store saving at the end writes into it.
  lp::EngineContext::Reset();
  alive_ = false;
}

}  // namespace leapling::testing
