#pragma once
// The running game: the objects of the active scene and the persistent ones, the frame
// loop that calls their hooks, the clock, the random source, scene loading and the
// engine subsystems. Game code reaches the current world through World::Current() and
// the static helpers at the end of this file.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Printable.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/WorldSystem.h"

namespace lp {

// Bad content found while loading: names the file, the object path and the field.
// What the message echoes of the file is shown with its control characters escaped
// (Printable), so a broken file cannot drive the terminal that shows the message.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& message) : std::runtime_error(Printable(message)) {}
};

struct RefRemap;

class World {
 public:
  // Builds a scene's detached object trees, in file order, or throws LoadError.
  using SceneLoader = std::function<std::vector<std::unique_ptr<GameObject>>(World&, const std::string& sceneName)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world made or stepped last; when it is destroyed, the newest world left.
  static World* Current();
  void MakeCurrent();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RandomSource& random() { return random_; }

  // Objects.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Takes a detached tree into the world under `parent` (or as a root) and runs its
  // Awake and OnEnable hooks, depth first.
  GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
  // A deep copy of `original` with every component and field; references that point
  // inside the original point into the copy.
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Vector3 position, GameObject* parent = nullptr);
  // The same deep copy, detached: outside any world, with no hooks run (for loaders).
  static std::unique_ptr<GameObject> DeepCopy(const GameObject& original);
  // Takes effect at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Look-ups see active objects only.
  GameObject* Find(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  size_t ActiveObjectCount() const;

  // Scenes.
  void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
  void SetBuildOrder(std::vector<std::string> names) { buildOrder_ = std::move(names); }
  const std::vector<std::string>& buildOrder() const { return buildOrder_; }
  int BuildIndexOf(const std::string& sceneName) const;
  // Requests a load at the end of this frame.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Replaces the scene at once (between frames); throws LoadError.
  void LoadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneBuildIndex() const { return BuildIndexOf(activeScene_); }
  // Where a failed deferred load is reported; without one it is rethrown from Step.
  void SetLoadErrorHandler(std::function<void(const std::string& message)> handler) {
    onLoadError_ = std::move(handler);
  }

  // The frame: fixed steps, Update, AfterUpdate systems, LateUpdate, EndFrame systems,
  // then the end of the frame (destruction, scene load).
  void Step(float frameDeltaTime);
  void SendApplicationPause(bool paused);

  // Subsystems, made on first use and destroyed with the world (after every object).
  template <class T> T& System();
  template <class T> T* FindSystem() const;

  // How many components a pass (Component::kUpdatePass, ...) looks at now: the enabled
  // ones of active objects whose class overrides its hook, but for those that skip it
  // (Component::SetPassesSkipped). For tests and diagnostics.
  size_t ComponentsInPass(uint8_t pass) const;
  // For the engine: components in creation order (null where one was destroyed).
  const std::vector<Component*>& allComponents() const { return components_; }
  // The creation index (Component::creationIndex) the next component taken in gets.
  uint64_t nextCreationIndex() const { return nextCreationIndex_; }
  // For the physics layer: replaces `into` with the objects whose transform or parent
  // changed since the last call, each once, in the order they first changed (their
  // descendants moved with them). Hand the same vector back each time, so that no
  // memory is allocated once it has grown.
  void TakeMovedObjects(std::vector<GameObject*>& into);

  // For engine parts that leave an object alone while it stands still. From
  // WatchPose(object) until the matching UnwatchPose(object), every change of the
  // object's world pose (a transform setter on it or an ancestor, a change of parent,
  // the physics' write-back of a body at or above it) puts the object whose own pose
  // changed in the list that TakeWatchedMoves hands over (replacing `into`, each object
  // once). Watches count: each WatchPose needs its UnwatchPose, which must come while the
  // object is still in the world.
  void WatchPose(GameObject* object);
  void UnwatchPose(GameObject* object);
  void TakeWatchedMoves(std::vector<GameObject*>& into);

  // The box of world space the main view shows, or nothing when the world has none.
  // The drawing layer says how to find it; until then (a world without a camera) there
  // is no view, and nothing counts as far from it.
  using ViewFinder = std::function<std::optional<Bounds>(const World&)>;
  void SetViewFinder(ViewFinder finder) { viewFinder_ = std::move(finder); }
  std::optional<Bounds> MainViewBounds() const { return viewFinder_ ? viewFinder_(*this) : std::nullopt; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void RegisterComponent(Component* c);
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  void AdoptAll(std::vector<std::unique_ptr<GameObject>> roots);
  void RunPendingStarts();
  void RunFixedSteps();
  template <class Hook> void ForEachLiveComponent(ComponentList& pass, Hook hook);
  void NoteHooked(Component* c, bool hooked);
  void NoteSkipped(Component* c, uint8_t changedPasses);
  std::array<std::pair<uint8_t, ComponentList*>, 3> PassLists();
  void EndOfFrame();
  void FlushDestroyed();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void MarkDestroyed(Component* c);
  void UnloadSceneObjects();
  void NotifyLayerChanged(GameObject* object);
  static std::unique_ptr<GameObject> CloneShape(const GameObject& original, RefRemap& remap,
                                                std::vector<std::pair<Component*, Component*>>& pairs);
  static void Prune(GameObject* g);

  Clock clock_;
  RandomSource random_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
  // The enabled components of active objects whose class takes part in each pass.
  ComponentList fixedUpdaters_, updaters_, lateUpdaters_;
  // The enabled components of active objects that have not started yet.
  ComponentList startsDue_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<GameObject*> movedObjects_;
  std::vector<GameObject*> watchedMoves_;
  ViewFinder viewFinder_;
  uint64_t nextCreationIndex_ = 0;
  size_t destroyedSinceCompaction_ = 0;

  SceneLoader loader_;
  std::vector<std::string> buildOrder_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::function<void(const std::string&)> onLoadError_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  // By a slot number each system class draws once per program, so that finding one
  // (every physics query does) is an index, not a hash of its type.
  std::vector<WorldSystem*> systemsBySlot_;
  static size_t NextSystemSlot();
  template <class T> static size_t SystemSlot();
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_)
    if (c && !c->destroyed_ && (includeInactive || c->gameObject()->activeInHierarchy()))
      if (T* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (c && !c->destroyed_ && (includeInactive || c->gameObject()->activeInHierarchy()))
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <class T>
T& World::System() {
  if (T* found = FindSystem<T>()) return *found;
  auto made = std::make_unique<T>(*this);
  T* raw = made.get();
  systems_.push_back(std::move(made));
  size_t slot = SystemSlot<T>();
  if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
  systemsBySlot_[slot] = raw;
  return *raw;
}

template <class T>
size_t World::SystemSlot() {
  static const size_t slot = NextSystemSlot();
  return slot;
}

template <class T>
T* World::FindSystem() const {
  size_t slot = SystemSlot<T>();
  return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
}

// Static helpers on the current world, for game code.
namespace Objects {
inline GameObject* Find(const std::string& name) { return World::Current()->Find(name); }
inline GameObject* FindWithTag(const std::string& tag) { return World::Current()->FindWithTag(tag); }
template <class T> T* FindObjectOfType() { return World::Current()->FindObjectOfType<T>(); }
template <class T> std::vector<T*> FindObjectsOfType() { return World::Current()->FindObjectsOfType<T>(); }
inline GameObject* Instantiate(const GameObject* original) { return World::Current()->Instantiate(original); }
inline GameObject* Instantiate(const GameObject* original, Vector3 position) {
  return World::Current()->Instantiate(original, position);
}
inline void Destroy(GameObject* object) { World::Current()->Destroy(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current()->DontDestroyOnLoad(object); }
}  // namespace Objects

namespace SceneManager {
inline void LoadScene(const std::string& name) { World::Current()->LoadScene(name); }
inline void LoadScene(int buildIndex) { World::Current()->LoadScene(buildIndex); }
inline int ActiveSceneBuildIndex() { return World::Current()->activeSceneBuildIndex(); }
inline const std::string& ActiveSceneName() { return World::Current()->activeSceneName(); }
}  // namespace SceneManager

}  // namespace lp
