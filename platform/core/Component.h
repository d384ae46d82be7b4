#pragma once
// The base of every behaviour attached to a GameObject.
//
// Hook contract (the engine calls these; all are empty by default):
//  - Awake: once, the first time the object is active in the hierarchy. During a scene
//    load every active object's Awake and OnEnable run, in file order depth first,
//    before any Start.
//  - OnEnable: each time the component becomes enabled while its object is active in
//    the hierarchy; after Awake the first time.
//  - Start: once, before the component's first Update (or FixedUpdate).
//  - FixedUpdate: every fixed step of 0.02 s, before the physics step.
//  - Update: every frame, in creation order; LateUpdate after every Update and after
//    the animations have advanced.
//  - OnDisable: when the component or its object stops being active, and before
//    OnDestroy.
//  - OnTriggerEnter2D / Stay / Exit and OnCollisionEnter2D: after a physics step, with
//    the other collider. Any change to objects, colliders or layers is safe in them.
//  - OnApplicationPause(true) when the program loses focus or is sent to the background,
//    (false) when it comes back.
//  - OnDestroy: when the component or its object is destroyed (end of the frame).
// A hook may create, activate, deactivate or destroy objects; destruction and scene
// loads always take effect at the end of the frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Field.h"

namespace lp {

class Collider2D;
class GameObject;
class Transform;
class World;

// Declares the class's registered name, lets Instantiate make a fresh copy of it and
// tells the frame loop which of FixedUpdate, Update, LateUpdate and the contact hooks the
// class (or a base between it and Component) overrides: only those passes visit it. Put
// it in the public part of every component class.
// It also counts the live components whose class hears OnTriggerStay2D, so that the
// physics can skip stays that nobody hears.
#define LP_COMPONENT(ClassName)                                                                    \
 public:                                                                                           \
  static constexpr const char* kTypeName = #ClassName;                                             \
  const char* TypeName() const override { return kTypeName; }                                      \
  std::unique_ptr<::lp::Component> CreateEmpty() const override {                                  \
    return std::make_unique<ClassName>();                                                          \
  }                                                                                                \
  uint8_t FramePasses() const override {                                                           \
    return PassesOverriding(&ClassName::FixedUpdate, &ClassName::Update, &ClassName::LateUpdate) | \
           ContactPassOverriding(&ClassName::OnTriggerEnter2D, &ClassName::OnTriggerStay2D,        \
                                 &ClassName::OnTriggerExit2D, &ClassName::OnCollisionEnter2D);    \
  }                                                                                                \
                                                                                                   \
 private:                                                                                          \
  ::lp::Component::StayHearing lpStayHearing_{                                                      \
      !std::is_same_v<decltype(&ClassName::OnTriggerStay2D), void (::lp::Component::*)(::lp::Collider2D*)>}; \
                                                                                                   \
 public:

class Component {
 public:
  static constexpr const char* kTypeName = "Component";
  // The per-frame passes, as bits of FramePasses(); the contact pass delivers the
  // OnTrigger*2D and OnCollisionEnter2D callbacks after a physics step.
  static constexpr uint8_t kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kContactPass = 8;
  static constexpr uint8_t kAllPasses = kFixedUpdatePass | kUpdatePass | kLateUpdatePass | kContactPass;

  // Counts, while it lives, one component whose class overrides OnTriggerStay2D.
  class StayHearing {
   public:
    explicit StayHearing(bool hears) : hears_(hears) { count_ += hears ? 1 : 0; }
    ~StayHearing() { count_ -= hears_ ? 1 : 0; }
    StayHearing(const StayHearing&) = delete;
    StayHearing& operator=(const StayHearing&) = delete;
    // Live components (in any world, or in none) whose class hears stays.
    static int Count() { return count_; }

   private:
    bool hears_;
    static inline int count_ = 0;
  };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<Component> CreateEmpty() const = 0;
  // The passes whose hook the class overrides (LP_COMPONENT works it out).
  virtual uint8_t FramePasses() const { return kAllPasses; }
  // Lists the serialised fields; derived classes call their base's Reflect first.
  virtual void Reflect(FieldVisitor& v);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  World* world() const;

  bool enabled() const { return enabled_; }
  // Enabling or disabling calls OnEnable / OnDisable when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren() const;
  template <class T> T* GetComponentInParent() const;

  // Rises with every component a world takes in: the order of creation, which orders
  // the passes.
  uint64_t creationIndex() const { return creationIndex_; }
  // Whether the class overrides a contact callback (see kContactPass).
  bool HearsContacts() const { return passes_ & kContactPass; }

  // Takes the component out of the frame passes in `passes` (kFixedUpdatePass,
  // kUpdatePass, kLateUpdatePass) while it has nothing to do in them, or puts it back;
  // it keeps its place in their order. For a component whose hooks would return at once
  // in some state (a frozen enemy), so that the state costs no visit a frame. The
  // contact pass is not affected.
  void SetPassesSkipped(uint8_t passes, bool skipped);
  bool PassSkipped(uint8_t pass) const { return skippedPasses_ & pass; }

  // The world box of what the component draws, for a component that draws in the world
  // (the renderers); nothing for every other, which includes the interface, drawn on the
  // screen. Engine parts that leave out work far from the view go by it.
  virtual std::optional<Bounds> WorldPictureBounds() const { return std::nullopt; }

 protected:
  // The passes of a class from its hooks as seen from it: a hook still declared by
  // Component itself is not overridden.
  template <class F, class U, class L>
  static constexpr uint8_t PassesOverriding(F, U, L) {
    using Inherited = void (Component::*)();
    return (std::is_same_v<F, Inherited> ? 0 : kFixedUpdatePass) | (std::is_same_v<U, Inherited> ? 0 : kUpdatePass) |
           (std::is_same_v<L, Inherited> ? 0 : kLateUpdatePass);
  }
  template <class Enter, class Stay, class Exit, class Collision>
  static constexpr uint8_t ContactPassOverriding(Enter, Stay, Exit, Collision) {
    using Inherited = void (Component::*)(Collider2D*);
    bool inherited = std::is_same_v<Enter, Inherited> && std::is_same_v<Stay, Inherited> &&
                     std::is_same_v<Exit, Inherited> && std::is_same_v<Collision, Inherited>;
    return inherited ? 0 : kContactPass;
  }

 private:
  friend class GameObject;
  friend class World;
  // Marks OnEnable as run (or OnDisable as run) and tells the world's passes.
  void SetHooked(bool hooked);
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHooked_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  uint64_t creationIndex_ = 0;
  uint8_t passes_ = kAllPasses;  // FramePasses(), asked once when a world takes it in
  uint8_t skippedPasses_ = 0;     // SetPassesSkipped
};

}  // namespace lp
