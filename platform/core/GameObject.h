#pragma once
// A named node of a scene: tag, layer, active flag, parent and ordered children, a
// Transform and the components that give it behaviour.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace lp {

class World;

class GameObject {
 public:
  // An object outside any world (a prefab template) never receives hooks.
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  int layer() const { return layer_; }
  // Layers are 0..31; physics sees a change at once.
  void SetLayer(int layer);
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  World* world() const { return world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs Awake/OnEnable (or OnDisable) through the subtree at once.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `newParent` (null: to the scene root), keeping its local
  // transform unless `keepWorldPosition`.
  void SetParent(GameObject* newParent, bool keepWorldPosition = false);
  // Takes `child` as the last child; in a world this runs its hooks (see World::Adopt).
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  GameObject* FindChild(const std::string& path) const;
  // The chain of names from the scene root, separated by '/'.
  std::string Path() const;

  template <class T, class... Args> T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Searches this object first, then its active descendants depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // Searches this object first, then its ancestors.
  template <class T> T* GetComponentInParent() const;

  bool isPersistent() const;
  bool isDestroyed() const { return destroyed_; }
  // How many of its components hear contact callbacks (Component::HearsContacts).
  int contactListeners() const { return contactListeners_; }

 private:
  friend class World;
  friend class Component;
  void AttachToWorld(World* world);
  void RefreshActiveInHierarchy(bool runHooks);
  std::unique_ptr<GameObject> DetachChild(GameObject* child);

  Transform transform_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool persistent_ = false;
  int contactListeners_ = 0;  // among the components its world took in and did not destroy
  World* world_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Definitions of the templates.

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_ || !world_)
    if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (includeInactive || child->activeInHierarchy_ || !world_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && world_ && !activeInHierarchy_) return;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren() const {
  return gameObject_->GetComponentInChildren<T>();
}
template <class T> T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

template <class T>
T* FindComponentOn(GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace lp
