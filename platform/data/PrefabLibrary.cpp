/*
 * Loads a prefab file into a detached template on first use and serves it from the context's cache
 * afterwards. A prefab that contains others comes back into Get through SceneBuilder, so the names
 * still being loaded are kept on a stack.
 */
#include "platform/data/PrefabLibrary.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneBuilder.h"

namespace lp {

namespace {
struct PrefabState {
  std::map<std::string, std::unique_ptr<GameObject>> cache;
  std::vector<std::string> loadingStack;
};
std::map<std::string, std::unique_ptr<GameObject>>& Cache() { return EngineContext::Current().Get<PrefabState>().cache; }
std::vector<std::string>& LoadingStack() { return EngineContext::Current().Get<PrefabState>().loadingStack; }
}  // namespace

const GameObject& PrefabLibrary::Get(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return *it->second;
  auto& stack = LoadingStack();
  // With A holding B and B holding A, the stack is [A, B] when A is asked for again, and this
  // throws instead of recursing forever.
  if (std::find(stack.begin(), stack.end(), name) != stack.end())
    throw LoadError("prefab '" + name + "' contains an instance of itself");
  std::string relative = "scenes/prefabs/" + name + ".json";
  std::string path = JsonFile::Locate(relative);
  stack.push_back(name);
  try {
    SceneBuilder builder(relative);
    builder.AddNode(JsonFile::Read(path), nullptr);
    auto roots = builder.FinishTemplate();
    stack.pop_back();
    return *(cache[name] = std::move(roots.front()));
  } catch (...) {
    // A failed load must pop its name too, or the next try would be reported as a cycle.
    stack.pop_back();
    throw;
  }
}

void PrefabLibrary::Clear() { Cache().clear(); }

}  // namespace lp
