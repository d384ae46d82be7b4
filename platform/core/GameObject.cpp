/*
 * Keeps a tree of objects, their components and their active state in step. Parents own their
 * children and the world owns the roots, so moving an object hands its ownership from one list to
 * another. SetActive and SetParent end in RefreshActiveInHierarchy, which carries the effective
 * state down the subtree and runs Awake, OnEnable or OnDisable. Hooks run inside these calls and
 * may change the tree again, so flags are set before a hook and read again after it.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/World.h"

namespace lp {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0..31");
  if (layer_ == layer) return;
  layer_ = layer;
  if (world_) world_->NotifyLayerChanged(this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(true);
}

void GameObject::RefreshActiveInHierarchy(bool runHooks) {
  // The parent's flag already sums up all higher ancestors, so it must be updated before its
  // children are refreshed.
  bool now = world_ && activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  // Stopping here also skips the subtree, since an unchanged parent flag gives the children no new
  // state.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Hooks may add components or children, so walk by index and re-check as we go.
  for (size_t i = 0; runHooks && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) {
      // An earlier hook in this loop may have deactivated the object, in which case the remaining
      // components must not be woken.
      if (!activeInHierarchy_) break;
      if (!c->awoken_) {
        // Set before the call, so a nested refresh started from Awake does not run Awake a second
        // time.
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have disabled the component, deactivated the object or already caused OnEnable,
      // so all three are checked again.
      if (activeInHierarchy_ && c->enabled_ && !c->enabledHooked_) {
        c->SetHooked(true);
        c->OnEnable();
      }
    } else if (c->enabledHooked_) {
      c->SetHooked(false);
      c->OnDisable();
    }
  }
  // Each child reads the flag as it stands now, even if a hook above flipped it meanwhile.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(runHooks);
}

// Registers the whole subtree, parents before children, but runs no hooks itself.
void GameObject::AttachToWorld(World* world) {
  world_ = world;
  for (auto& c : components_) world->RegisterComponent(c.get());
  for (auto& child : children_) child->AttachToWorld(world);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an inactive object the component is only registered; its Awake waits until
  // RefreshActiveInHierarchy finds the object active.
  if (world_) {
    world_->RegisterComponent(c);
    if (activeInHierarchy_) {
      c->awoken_ = true;
      c->Awake();
      if (activeInHierarchy_ && c->enabled_ && !c->enabledHooked_) {
        c->SetHooked(true);
        c->OnEnable();
      }
    }
  }
  return c;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  for (GameObject* g = newParent; g; g = g->parent_) assert(g != this && "an object cannot be its own ancestor");
  // Must be read while the old parent is still linked, because the move changes what the local
  // transform is relative to.
  Vector3 worldPos = transform_.position();
  // The watches below go with the object from its old ancestors to its new ones.
  uint32_t watches = transform_.watches_;
  // With a count of 2, each old ancestor loses 2 and each new one gains 2, so an ancestor common
  // to both chains ends unchanged.
  for (GameObject* g = parent_; g && watches; g = g->parent_) g->transform_.watches_ -= watches;
  for (GameObject* g = newParent; g && watches; g = g->parent_) g->transform_.watches_ += watches;
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->DetachChild(this);
  } else if (world_) {
    self = world_->DetachRoot(this);
  }
  assert(self && "only a child or a root of a world can be moved");
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    world_->roots_.push_back(std::move(self));
  }
  if (keepWorldPosition) transform_.SetPosition(worldPos);
  transform_.NoteChanged();
  // The new parent may differ in activity: moving an active object under an inactive one runs
  // OnDisable here.
  RefreshActiveInHierarchy(true);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  if (world_) return world_->Adopt(std::move(child), this);
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  return raw;
}

GameObject* GameObject::FindChild(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name != head || child->destroyed_) continue;
    if (slash == std::string::npos) return child.get();
    // For "a/b", each live child named "a" is searched for "b" in turn, so a sibling with the same
    // name still gets its chance when the first has no match.
    if (GameObject* deeper = child->FindChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

bool GameObject::isPersistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

}  // namespace lp
