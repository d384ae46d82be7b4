#pragma once
// Prefab templates, loaded once from scenes/prefabs/NAME.json and kept detached (they
// never run hooks); Instantiate copies them into the world.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"

namespace lp {

class PrefabLibrary {
 public:
  // The template of that name, loading it on first use; throws LoadError.
  static const GameObject& Get(const std::string& name);
  // Forgets every template (tests; data reloaded from disk).
  static void Clear();
};

}  // namespace lp
