#pragma once
// The state the engine keeps for the whole process, in one place: the component classes,
// the prefab and animation libraries, the scene list, the physics and sorting settings,
// the input, the progress store, analytics, device hooks, the data folders and the
// report's sections. Each module keeps its state as one member of the current context,
// made on first use; a fresh context starts every one of them from nothing, which is how
// a test world gets the same empty process the program starts with.
//
// Devices (the window, the audio device, fonts and sprite textures) are not part of it:
// they belong to the hardware, not to a run of the game.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lp {

class EngineContext {
 public:
  EngineContext() = default;
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  // The context of the process.
  static EngineContext& Current();
  // Empties the current context: its state is destroyed in the reverse order of its
  // making, and is made afresh on next use. Nothing may hold a reference into it.
  static void Reset();

  // The context's one T, made (default-constructed) on first use.
  template <class T>
  T& Get() {
    auto it = index_.find(std::type_index(typeid(T)));
    if (it != index_.end()) return *static_cast<T*>(it->second);
    auto made = std::make_unique<Holder<T>>();
    T* raw = &made->value;
    index_.emplace(std::type_index(typeid(T)), raw);
    members_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return *raw;
  }

 private:
  struct Member {
    virtual ~Member() = default;
  };
  template <class T>
  struct Holder : Member {
    T value{};
  };
  void Clear();

  std::vector<std::pair<std::type_index, std::unique_ptr<Member>>> members_;
  std::unordered_map<std::type_index, void*> index_;
};

}  // namespace lp
