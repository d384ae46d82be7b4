#pragma once
// Builds detached object trees from scene and prefab JSON (docs/data-formats.md):
// objects, components and their fields, prefab instances with overrides, and the
// references between objects, which are resolved once the whole file is built.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace lp {

class SceneBuilder {
 public:
  explicit SceneBuilder(std::string sourceName);

  // While it lives, errors about the objects the builder builds or changes, also those
  // found when references resolve in Finish, name `where` (a map's layer and object,
  // say) instead of the builder's file: data that one file applies to the objects of
  // another is blamed on the file it came from. `blamedPath` is the object `where`
  // already names; others are named after it.
  class BlameScope {
   public:
    BlameScope(SceneBuilder& builder, std::string where, std::string blamedPath);
    ~BlameScope();
    BlameScope(const BlameScope&) = delete;
    BlameScope& operator=(const BlameScope&) = delete;

   private:
    SceneBuilder& builder_;
    std::string previousWhere_, previousPath_;
  };

  const std::string& sourceName() const { return sourceName_; }
  // The file that the roots added from now on come from, for messages (a map built into
  // a scene names itself); sourceName() until set.
  const std::string& currentSource() const { return currentSource_; }
  void SetCurrentSource(std::string name) { currentSource_ = std::move(name); }

  // Builds every node of a scene document {"objects": [...]} as a root.
  void AddDocument(const nlohmann::json& document);
  // Builds one node and its subtree under `parent` (null: a new root). Throws LoadError.
  GameObject* AddNode(const nlohmann::json& node, GameObject* parent);
  // A copy of the prefab `name` under `parent` (null: a new root), not yet overridden.
  GameObject* AddPrefabInstance(const std::string& prefabName, GameObject* parent, const std::string& where);
  // Applies the override keys of a node (name, tag, layer, active, transform,
  // components, overrides, children) to an object built already.
  void ApplyNode(GameObject& object, const nlohmann::json& node);
  // Sets fields of `component` from {"field": value, ...}; "type" and "enabled" are
  // handled here too. `objectPath` names the object in error messages.
  void ApplyFields(Component& component, const nlohmann::json& fields, const std::string& objectPath);
  // The component of `type` on `object` that comes `index`-th (from 0) among those of
  // its type, added when there are not that many.
  Component& ComponentOfType(GameObject& object, const std::string& type, int index, const std::string& objectPath);

  // Map loaders name objects by number; a reference written as that number finds it.
  void RegisterObjectId(int id, GameObject* object) { objectIds_[id] = object; }
  GameObject* FindRoot(const std::string& path) const;
  // The first component of class `typeName` in the trees built so far (depth first, in
  // file order), or null; lets a map loader reach the shell's components.
  Component* FindComponentOfType(const std::string& typeName) const;
  // Every component of class `typeName` in the trees built so far, in that order.
  std::vector<Component*> FindComponentsOfType(const std::string& typeName) const;

  // Resolves every reference, checks every method call and every required reference
  // (FieldVisitor::Required), and hands over the roots of a scene.
  std::vector<std::unique_ptr<GameObject>> Finish();
  // The same for a prefab: its required references are filled where it is placed, so
  // they are checked in the scene that places it.
  std::vector<std::unique_ptr<GameObject>> FinishTemplate();

 private:
  struct PendingReference {
    FieldRef field;
    nlohmann::json value;
    GameObject* holder;
    std::string where;
  };
  void ApplyTransform(GameObject& object, const nlohmann::json& transform, const std::string& where);
  void ApplyLayer(GameObject& object, const nlohmann::json& layer, const std::string& where);
  GameObject* ResolvePath(const std::string& path, GameObject* holder) const;
  void Resolve(const PendingReference& ref);
  GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent);
  std::string Where(const std::string& objectPath) const;
  void ResolveAll();
  void CheckRequired(const GameObject& object, const std::string& source) const;

  std::string sourceName_;
  std::string blame_, blamedPath_;
  std::string currentSource_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::string> rootSources_;  // the file each root came from
  std::vector<PendingReference> references_;
  std::unordered_map<int, GameObject*> objectIds_;
};

}  // namespace lp
