/*
 * Builds the report's store section by walking GameManager::StoreKeys and copying out the values
 * that exist.
 */
#include "game/progress/ProgressReport.h"

#include "game/progress/GameManager.h"
#include "platform/app/Report.h"
#include "platform/store/KeyValueStore.h"

namespace leapling {

nlohmann::json ProgressReport::Store() {
  const lp::KeyValueStore& store = lp::KeyValueStore::Shared();
  nlohmann::json out = nlohmann::json::object();
  // Absent keys are left out, so the fallback 0 never appears as a saved value.
  for (const std::string& key : GameManager::StoreKeys())
    if (store.HasKey(key)) out[key] = store.GetInt(key, 0);
  return out;
}

void ProgressReport::AddSections() { lp::Report::AddSection("store", [] { return Store(); }); }

}  // namespace leapling
