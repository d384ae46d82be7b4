/*
 * Owns the object tree and drives it frame by frame. Step runs the due starts, the fixed steps,
 * then the update and late update passes, with the systems called in between, and ends with
 * destruction and a requested scene change. Objects enter through Adopt or AdoptAll, which attach
 * them to the world before activating them. Destroy only queues: EndOfFrame runs the final hooks
 * and marks what is gone, and FlushDestroyed drops raw pointers before it releases memory. The
 * pass lists name the components to visit and are kept current by NoteHooked and NoteSkipped.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/FieldCopy.h"

namespace lp {

namespace {
World* g_current = nullptr;
// Every world alive, oldest first: when the current one goes, the newest left takes over.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

// Lists a parent before its children, the order in which AdoptAll and DestroyNow run their hooks.
void CollectDepthFirst(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (const auto& child : g->children()) CollectDepthFirst(child.get(), out);
}
}  // namespace

World::World() {
  LiveWorlds().push_back(this);
  g_current = this;
}

World::~World() {
  // Objects go first, so that their OnDisable/OnDestroy can still reach the systems.
  for (auto& root : roots_) root->persistent_ = false;
  // With the persistent marks cleared above, no root is spared here.
  UnloadSceneObjects();
  roots_.clear();
  systemsBySlot_.clear();
  systems_.clear();
  std::erase(LiveWorlds(), this);
  if (g_current == this) g_current = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

size_t World::NextSystemSlot() {
  // One counter serves all worlds, so no slot number is handed out twice.
  static size_t next = 0;
  return next++;
}

World* World::Current() {
  assert(g_current && "no world is running");
  return g_current;
}

void World::MakeCurrent() { g_current = this; }

void World::RegisterComponent(Component* c) {
  // Indices only rise, which lets a pass tell components made while it runs from those that were
  // there before.
  c->creationIndex_ = nextCreationIndex_++;
  c->passes_ = c->FramePasses();
  // MarkDestroyed takes this count back, so both must get the same answer from HearsContacts.
  if (c->HearsContacts()) ++c->gameObject_->contactListeners_;
  components_.push_back(c);
}

// Takes a single pass, not a combination. The count covers listed components, including those
// whose Start is still due.
size_t World::ComponentsInPass(uint8_t pass) const {
  switch (pass) {
    case Component::kFixedUpdatePass: return fixedUpdaters_.size();
    case Component::kUpdatePass: return updaters_.size();
    case Component::kLateUpdatePass: return lateUpdaters_.size();
    default: return 0;
  }
}

void World::NoteHooked(Component* c, bool hooked) {
  // Only what is enabled in an active object can be visited, so only that is listed.
  if (!c->started_) hooked ? startsDue_.Insert(c) : startsDue_.Erase(c);
  for (auto [pass, list] : PassLists()) {
    if (!(c->passes_ & pass) || (c->skippedPasses_ & pass)) continue;
    hooked ? list->Insert(c) : list->Erase(c);
  }
}

// Reads the new state from skippedPasses_, so that field must be updated before the call;
// `changedPasses` tells which lists need touching.
void World::NoteSkipped(Component* c, uint8_t changedPasses) {
  for (auto [pass, list] : PassLists()) {
    if (!(c->passes_ & pass) || !(changedPasses & pass)) continue;
    (c->skippedPasses_ & pass) ? list->Erase(c) : list->Insert(c);
  }
}

std::array<std::pair<uint8_t, ComponentList*>, 3> World::PassLists() {
  return {std::pair{Component::kFixedUpdatePass, &fixedUpdaters_}, std::pair{Component::kUpdatePass, &updaters_},
          std::pair{Component::kLateUpdatePass, &lateUpdaters_}};
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
  return Adopt(std::make_unique<GameObject>(name), parent);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
  // Taken before ownership moves into the tree, since `root` is empty afterwards.
  GameObject* raw = root.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(root));
    raw->AttachToWorld(this);
    raw->RefreshActiveInHierarchy(true);
  } else {
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(root));
    AdoptAll(std::move(one));
  }
  return raw;
}

void World::AdoptAll(std::vector<std::unique_ptr<GameObject>> roots) {
  std::vector<GameObject*> added;
  for (auto& r : roots) {
    r->AttachToWorld(this);
    added.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  // Every new object is attached and marked active before any hook runs, so that the
  // Awake of one can find any other; then the hooks run in file order, depth first.
  for (GameObject* r : added) r->RefreshActiveInHierarchy(false);
  // The list is fixed before the first hook runs. Objects that a hook creates are not in it; they
  // get their hooks from their own adoption.
  std::vector<GameObject*> order;
  for (GameObject* r : added) CollectDepthFirst(r, order);
  for (GameObject* g : order) {
    // Checked again at each object, because a hook of an earlier one may have deactivated or
    // destroyed it.
    if (!g->activeInHierarchy() || g->isDestroyed()) continue;
    // Goes by index and rereads the size, as Awake may add components to this same object and make
    // the vector reallocate.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyed_ || !g->activeInHierarchy()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have disabled the component or deactivated its object, and enabledHooked_ keeps
      // OnEnable from running twice for one activation.
      if (g->activeInHierarchy() && c->enabled_ && !c->enabledHooked_) {
        c->SetHooked(true);
        c->OnEnable();
      }
    }
  }
}

// Builds the copied tree with empty components and records which copy belongs to which original.
// Fields wait for DeepCopy, because a component may refer to an object that comes later in the
// tree and has no copy yet.
std::unique_ptr<GameObject> World::CloneShape(const GameObject& original, RefRemap& remap,
                                             std::vector<std::pair<Component*, Component*>>& pairs) {
    auto copy = std::make_unique<GameObject>(original.name);
    copy->tag = original.tag;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.SetLocalPosition(original.transform_.localPosition());
    copy->transform_.SetLocalRotation(original.transform_.localRotation());
    copy->transform_.SetLocalScale(original.transform_.localScale());
    remap.objects[&original] = copy.get();
    for (const auto& c : original.components_) {
      // Destroyed components and children stay in their vectors until they are pruned, so they
      // have to be passed over.
      if (c->destroyed_) continue;
      std::unique_ptr<Component> made = c->CreateEmpty();
      made->enabled_ = c->enabled_;
      made->gameObject_ = copy.get();
      remap.components[c.get()] = made.get();
      pairs.emplace_back(c.get(), made.get());
      copy->components_.push_back(std::move(made));
    }
    for (const auto& child : original.children_) {
      if (child->destroyed_) continue;
      auto childCopy = CloneShape(*child, remap, pairs);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}


std::unique_ptr<GameObject> World::DeepCopy(const GameObject& original) {
  RefRemap remap;
  std::vector<std::pair<Component*, Component*>> pairs;
  auto copy = CloneShape(original, remap, pairs);
  // Runs only once `remap` covers the whole tree, so references can be resolved in either
  // direction.
  for (auto& [from, to] : pairs) CopyFields(*from, *to, remap);
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
  assert(original && "Instantiate needs an object to copy");
  return Adopt(DeepCopy(*original), parent);
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, GameObject* parent) {
  assert(original && "Instantiate needs an object to copy");
  auto copy = DeepCopy(*original);
  if (parent) {
    Vector2 local = parent->transform()->InverseTransformPoint(position.xy());
    // Placed before adoption, so that Awake and OnEnable already see the requested position. Only
    // the position is converted to the parent's space; rotation and scale stay the original's
    // local values.
    copy->transform()->SetLocalPosition({local.x, local.y, position.z - parent->transform()->position().z});
  } else {
    copy->transform()->SetLocalPosition(position);
  }
  return Adopt(std::move(copy), parent);
}

// Queues the object for EndOfFrame, so it remains usable for the rest of the frame. Null,
// destroyed and already queued objects are ignored.
void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), object) == pendingDestroy_.end())
    pendingDestroy_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  if (std::find(pendingDestroyComponents_.begin(), pendingDestroyComponents_.end(), component) ==
      pendingDestroyComponents_.end())
    pendingDestroyComponents_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  // Unloading decides root by root, so marking the topmost ancestor keeps its whole tree, not just
  // `object`.
  root->persistent_ = true;
}

// Hands ownership to the caller without running any hook; an object that is not a root gives null
// and stays where it is.
std::unique_ptr<GameObject> World::DetachRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

namespace {
// An inactive object hides everything below it, so its subtree is not searched.
GameObject* FindByName(const GameObject* g, const std::string& name) {
  if (!g->activeInHierarchy()) return nullptr;
  if (g->name == name) return const_cast<GameObject*>(g);
  for (const auto& child : g->children())
    if (GameObject* found = FindByName(child.get(), name)) return found;
  return nullptr;
}

void CollectTagged(const GameObject* g, const std::string& tag, std::vector<GameObject*>& out) {
  if (!g->activeInHierarchy()) return;
  if (g->tag == tag) out.push_back(const_cast<GameObject*>(g));
  for (const auto& child : g->children()) CollectTagged(child.get(), tag, out);
}

size_t CountActive(const GameObject* g) {
  if (!g->activeInHierarchy()) return 0;
  size_t n = 1;
  for (const auto& child : g->children()) n += CountActive(child.get());
  return n;
}
}  // namespace

// A plain name matches at any depth, but a path must begin at a root: "A/B/C" looks for "B/C"
// below each active root named "A" until one has it active.
GameObject* World::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string head = nameOrPath.substr(0, slash);
    for (const auto& r : roots_)
      if (r->name == head && r->activeInHierarchy())
        if (GameObject* g = r->FindChild(nameOrPath.substr(slash + 1)))
          if (g->activeInHierarchy()) return g;
    return nullptr;
  }
  for (const auto& r : roots_)
    if (GameObject* g = FindByName(r.get(), nameOrPath)) return g;
  return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  auto all = FindGameObjectsWithTag(tag);
  // First in root order, depth first.
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) CollectTagged(r.get(), tag, out);
  return out;
}

size_t World::ActiveObjectCount() const {
  size_t n = 0;
  for (const auto& r : roots_) n += CountActive(r.get());
  return n;
}

int World::BuildIndexOf(const std::string& sceneName) const {
  for (size_t i = 0; i < buildOrder_.size(); ++i)
    if (buildOrder_[i] == sceneName) return static_cast<int>(i);
  return -1;
}

// Only notes the name; EndOfFrame does the loading. A later request in the same frame replaces
// this one.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

void World::LoadScene(int buildIndex) {
  // A bad index is reported and leaves an earlier request standing.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) {
    if (onLoadError_) onLoadError_("no scene has build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = buildOrder_[buildIndex];
}

void World::LoadSceneNow(const std::string& name) {
  if (!loader_) throw LoadError("scene '" + name + "': no scene loader is installed");
  // Build the new scene before tearing down the old one, so that a broken file leaves
  // the running scene as it was.
  std::vector<std::unique_ptr<GameObject>> made = loader_(*this, name);
  UnloadSceneObjects();
  // The systems are told between the two scenes, after the old objects' final hooks and before the
  // new objects' first ones.
  for (auto& s : systems_) s->OnSceneUnloaded();
  // Set before adoption, so that hooks of the new objects already find the new scene active.
  activeScene_ = name;
  AdoptAll(std::move(made));
}

void World::UnloadSceneObjects() {
  for (auto& r : roots_)
    if (!r->persistent_) DestroyNow(r.get());
  FlushDestroyed();
}

void World::NotifyLayerChanged(GameObject* object) {
  for (auto& s : systems_) s->OnLayerChanged(object);
}

template <class Hook>
void World::ForEachLiveComponent(ComponentList& pass, Hook hook) {
  // Components made during the pass wait for the next one.
  pass.ForEachCreatedBefore(nextCreationIndex_, [&](Component* c) {
    // Membership in the list is not enough: an earlier hook in this pass may have destroyed or
    // disabled the component, and one made during Update is listed for LateUpdate before its Start
    // has run.
    if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) return;
    hook(c);
  });
}

void World::RunPendingStarts() {
  // Start may make more objects; those are started in the same pass.
  startsDue_.ForEachCreatedBefore(std::numeric_limits<uint64_t>::max(), [](Component* c) {
    if (c->started_ || c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) return;
    // Set before the call, so that a component which disables and enables itself in Start is not
    // queued a second time.
    c->started_ = true;
    c->Start();
  });
  // The started leave together: a scene of thousands starting at once stays one pass.
  startsDue_.RemoveIf([](const Component* c) { return c->started_; });
}

void World::RunFixedSteps() {
  // Time left over from earlier frames counts too. Frames of 1/60 s run no step in the first frame
  // (0.0167 is below 0.02) and one in each of the next five; the sixth reaches 0.02 only up to
  // rounding, which the tolerance absorbs. That makes five steps in 0.1 s.
  clock_.fixedAccumulator += clock_.frameDeltaTime;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting against 0.02 s steps.
  while (clock_.fixedAccumulator >= Clock::kFixedDeltaTime - 1e-7 && steps < Clock::kMaxFixedStepsPerFrame) {
    clock_.inFixedStep = true;
    // Game code that reads Time::deltaTime in FixedUpdate gets the step length instead of the
    // frame's.
    clock_.deltaTime = Clock::kFixedDeltaTime;
    ForEachLiveComponent(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
    // Systems step after the components, so they work with what FixedUpdate has just set.
    for (auto& s : systems_) s->FixedStep(Clock::kFixedDeltaTime);
    clock_.fixedAccumulator -= Clock::kFixedDeltaTime;
    ++steps;
    // Components made in this step are started before the next one, so they take part in it.
    RunPendingStarts();
  }
  if (steps == Clock::kMaxFixedStepsPerFrame)
    clock_.fixedAccumulator = std::fmod(clock_.fixedAccumulator, static_cast<double>(Clock::kFixedDeltaTime));
  clock_.inFixedStep = false;
  // Back to the frame's length for the Update passes, whether or not a step ran.
  clock_.deltaTime = clock_.frameDeltaTime;
}

void World::Step(float frameDeltaTime) {
  MakeCurrent();
  // A frame of 0.25 s is cut to 0.1 s and a negative one to 0, so world time can lag behind real
  // time but never runs backwards.
  clock_.frameDeltaTime = std::clamp(frameDeltaTime, 0.f, Clock::kMaxDeltaTime);
  clock_.deltaTime = clock_.frameDeltaTime;
  RunPendingStarts();
  for (auto& s : systems_) s->BeginFrame();
  RunFixedSteps();
  // Needed even when no fixed step ran: this starts what the systems created in BeginFrame.
  RunPendingStarts();
  ForEachLiveComponent(updaters_, [](Component* c) { c->Update(); });
  for (auto& s : systems_) s->AfterUpdate(clock_.frameDeltaTime);
  ForEachLiveComponent(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
  for (auto& s : systems_) s->EndFrame();
  // Time advances after the passes, so they all see the time at which the frame began, while hooks
  // run by EndOfFrame see the new values.
  clock_.time += clock_.frameDeltaTime;
  ++clock_.frameCount;
  EndOfFrame();
}

void World::SendApplicationPause(bool paused) {
  // The count is taken first, so components made by a hook are not told; indexing survives a
  // reallocation.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->enabled_ && c->gameObject_->activeInHierarchy_) c->OnApplicationPause(paused);
  }
}

void World::EndOfFrame() {
  // The size is read on every turn, so a component queued by one of these hooks is still destroyed
  // in this loop.
  for (size_t i = 0; i < pendingDestroyComponents_.size(); ++i) DestroyComponentNow(pendingDestroyComponents_[i]);
  pendingDestroyComponents_.clear();
  for (size_t i = 0; i < pendingDestroy_.size(); ++i)
    if (!pendingDestroy_[i]->destroyed_) DestroyNow(pendingDestroy_[i]);
  pendingDestroy_.clear();
  FlushDestroyed();
  if (pendingScene_) {
    std::string name = *pendingScene_;
    // Cleared before loading: a failing scene is not tried again each frame, and a LoadScene call
    // from the new scene's Awake stays pending for the next frame.
    pendingScene_.reset();
    try {
      LoadSceneNow(name);
    } catch (const LoadError& e) {
      // Without an error handler the failure goes on to the caller of Step.
      if (!onLoadError_) throw;
      onLoadError_(e.what());
    }
  }
}

// Deactivates the tree, then runs OnDestroy and marks everything in it. Nothing is freed here, so
// pointers held by callers and lists stay valid until FlushDestroyed.
void World::DestroyNow(GameObject* object) {
  if (object->destroyed_) return;
  object->activeSelf_ = false;
  object->RefreshActiveInHierarchy(true);
  std::vector<GameObject*> subtree;
  CollectDepthFirst(object, subtree);
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      if (c->destroyed_) continue;
      // Runs the end-of-life hooks while the component is still reachable.
      if (c->awoken_) c->OnDestroy();
      MarkDestroyed(c.get());
    }
    g->destroyed_ = true;
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  // OnDisable runs only as the counterpart of an earlier OnEnable, and before OnDestroy.
  if (c->enabledHooked_) {
    c->SetHooked(false);
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  MarkDestroyed(c);
}

void World::MarkDestroyed(Component* c) {
  c->destroyed_ = true;
  if (c->HearsContacts()) --c->gameObject_->contactListeners_;
  ++destroyedSinceCompaction_;
}

void World::Prune(GameObject* g) {
  std::erase_if(g->components_, [](auto& c) { return c->destroyed_; });
  // Dropping a child frees its whole subtree, so only the children that remain need a visit of
  // their own.
  std::erase_if(g->children_, [](auto& child) { return child->destroyed_; });
  for (auto& child : g->children_) Prune(child.get());
}

void World::TakeMovedObjects(std::vector<GameObject*>& into) {
  into.clear();
  // Takes the whole list and leaves the caller's emptied vector in its place, so its storage is
  // reused.
  into.swap(movedObjects_);
  // With the flag cleared, the next move lists the object again.
  for (GameObject* g : into) g->transform_.reportedMoved_ = false;
}

void World::WatchPose(GameObject* object) {
  // Ancestors are counted as well, because moving any of them also moves the watched object.
  for (GameObject* g = object; g; g = g->parent_) ++g->transform_.watches_;
}

void World::UnwatchPose(GameObject* object) {
  for (GameObject* g = object; g; g = g->parent_) {
    assert(g->transform_.watches_ > 0 && "each UnwatchPose follows a WatchPose of the same object");
    --g->transform_.watches_;
  }
}

void World::TakeWatchedMoves(std::vector<GameObject*>& into) {
  into.clear();
  into.swap(watchedMoves_);
  for (GameObject* g : into) g->transform_.reportedWatched_ = false;
}

void World::FlushDestroyed() {
  if (destroyedSinceCompaction_ == 0) return;
  // The lists of raw pointers come first: their tests read destroyed_ from the objects, which must
  // still exist. The erasures in roots_ and Prune then free them.
  std::erase_if(movedObjects_, [](GameObject* g) { return g->destroyed_; });
  std::erase_if(watchedMoves_, [](GameObject* g) { return g->destroyed_; });
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(roots_, [](auto& g) { return g->destroyed_; });
  for (auto& r : roots_) Prune(r.get());
  destroyedSinceCompaction_ = 0;
}

}  // namespace lp
