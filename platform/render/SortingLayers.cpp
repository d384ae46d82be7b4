/*
 * Holds the layer order in a table that belongs to the current EngineContext and turns layer names
 * into positions in it. Names from the file and names given by a caller both go through SetNames,
 * which marks the table loaded, so Names() reads the file only while nothing has been set.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "platform/core/AssetPaths.h"
#include "platform/core/EngineContext.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace lp {

namespace {

constexpr const char* kFile = "scenes/sorting.json";

struct LayerTable {
  bool loaded = false;
  std::vector<std::string> names{SortingLayers::kDefault};
  std::set<std::string> warned;
};

LayerTable& Table() { return EngineContext::Current().Get<LayerTable>(); }

std::vector<std::string> ReadNames() {
  auto path = AssetPaths::Resolve(kFile);
  // An unresolved path is not an error: the empty list becomes just "Default" in SetNames.
  if (!path) return {};
  nlohmann::json doc = JsonFile::Read(*path);
  const auto* list = doc.is_object() && doc.contains("sortingLayers") ? &doc["sortingLayers"] : nullptr;
  if (!list || !list->is_array()) throw LoadError(std::string(kFile) + ": expected {\"sortingLayers\": [names]}");
  std::vector<std::string> names;
  for (const auto& entry : *list) {
    if (!entry.is_string()) throw LoadError(std::string(kFile) + ": sorting layer names must be strings, got " + entry.dump());
    names.push_back(entry.get<std::string>());
  }
  return names;
}

}  // namespace

void SortingLayers::Load() {
  SetNames(ReadNames());
}

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
  LayerTable& table = Table();
  table.names = std::move(names);
  table.loaded = true;
}

const std::vector<std::string>& SortingLayers::Names() {
  LayerTable& table = Table();
  if (!table.loaded) {
    try {
      Load();
    } catch (const LoadError& e) {
      std::cerr << "leapling: " << e.what() << "; sorting every sprite as Default\n";
      // Marking the table loaded after a failure stops every later look-up from reading and
      // warning again. ReadNames throws before SetNames touches the table, so the names are still
      // the old ones.
      table.loaded = true;
    }
  }
  return table.names;
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  LayerTable& table = Table();
  if (table.warned.insert(name).second)
    std::cerr << "leapling: unknown sorting layer '" << name << "' (see " << kFile << "); drawing it as Default\n";
  // SetNames keeps "Default" in the list, so this search finds it: position 1 in {"Background",
  // "Default"}.
  return static_cast<int>(std::find(names.begin(), names.end(), kDefault) - names.begin());
}

}  // namespace lp
