#pragma once
// An engine subsystem that lives in a World and takes part in its frame: physics
// steps in FixedStep, animations advance in AfterUpdate, and so on.
namespace lp {

class GameObject;
class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Called at the start of every frame, before any fixed step or Update (pointer
  // input reaches the interface here).
  virtual void BeginFrame() {}
  // Called once per fixed step, after every FixedUpdate.
  virtual void FixedStep(float /*dt*/) {}
  // Called once per frame after every Update and before every LateUpdate.
  virtual void AfterUpdate(float /*dt*/) {}
  // Called once per frame after every LateUpdate, when the objects stand where the
  // frame leaves them (the camera too), before destruction takes effect.
  virtual void EndFrame() {}
  // Called when an object's layer changes.
  virtual void OnLayerChanged(GameObject* /*object*/) {}
  // Called when the scene's objects have all been destroyed, before the next one loads.
  virtual void OnSceneUnloaded() {}
};

}  // namespace lp
