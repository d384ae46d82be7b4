#pragma once
// Plays an animator controller on its object: keeps the parameter values, runs the
// state machine, moves the clip's play head, writes the tracks and fires the events.
// The AnimationSystem advances every active, enabled animator once per frame, after
// every Update and before every LateUpdate, but for those that rest: an animator with
// nothing to do is left alone until something changes it, and one whose frames would
// only change pictures far from the view is left alone until they come near; either is
// first brought to exactly where it would be (AnimationSystem.h).
//
// When the animator is switched off (its object deactivated or the component disabled)
// it goes back to the default state with the default parameter values, so that an
// object taken from a pool plays from the start; values set in any OnEnable stay.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayhead.h"
#include "platform/anim/TrackBinding.h"
#include "platform/core/Component.h"

namespace lp {

class Animator : public Component {
  LP_COMPONENT(Animator)

 public:
  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The controller's name (field "controller"): "Hero" is
  // scenes/animations/Hero.controller.json. It may be changed while playing; the new
  // controller starts in its default state.
  const std::string& controllerName() const { return controller_.name; }
  void SetController(const std::string& name);
  // Multiplies every state's speed (field "speed", default 1). 0 stops time, events and
  // transitions; Play and the parameters still take effect, and the new state's first
  // pose shows at once. Negative values count as 0.
  float speed() const { return speed_; }
  void SetSpeed(float speed);

  // Parameters: setting one the controller lacks (or of the other type) does nothing;
  // reading one gives false or 0.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Switches to the named state and plays it from its start, also when it is the state
  // already playing. An unknown name is reported once and changes nothing.
  void Play(const std::string& stateName);
  // Whether the controller (loaded now if it was not yet) has the named state.
  bool HasState(const std::string& stateName);

  // The current state's name, or "" before the controller has loaded.
  std::string CurrentStateName() const;
  bool IsInState(const std::string& stateName) const { return CurrentStateName() == stateName; }
  // Time in the current state in lengths of its clip: 0 at the start, 1 at the end of
  // the first pass, growing further while a looping clip repeats.
  double NormalizedTime();

  // One frame of `dt` seconds (>= 0). Called by the AnimationSystem.
  void Advance(float dt);

 private:
  friend class AnimationSystem;
  bool EnsureController();
  bool LoadController();
  void Unload();
  void ResetToDefaults();
  void EnterState(int stateIndex);
  void BindTracks();
  const AnimationClip* CurrentClip() const;
  float ClipRate() const;
  bool ClipAtEnd() const;
  bool TryTransition();
  // False when an event switched the state or the animator off.
  bool RunClip(float dt);
  void FireEvent(const AnimationEvent& event);
  GameObject* EventTarget(const AnimationEvent& event) const;
  void ApplyPose();
  void Wake();
  // What is left for the frames to do, for the AnimationSystem: everything; nothing (a
  // stopped animator, a state without a clip), until something changes the animator;
  // or only writing pictures, which matters only near the view.
  enum class Work { All, None, PicturesOnly };
  Work WorkLeft() const;
  bool AnyTransitionCanHold() const;
  // The extent in x of the pictures the current clip writes, in world units.
  void PictureSpan(float& left, float& right) const;
  // Plays `count` frames of `dt` seconds that a resting animator missed, as Advance
  // would have (its clip has no events and no transition can be taken), but for the
  // pose, which is written once it has caught up.
  void CatchUp(float dt, uint64_t count);
  std::string Where() const;
  void SetParameter(const std::string& name, AnimatorParameter::Type type, float value);
  float GetParameter(const std::string& name, AnimatorParameter::Type type) const;

  ControllerRef controller_;
  float speed_ = 1;
  std::shared_ptr<const AnimatorController> loaded_;
  std::string loadedName_;
  std::string failedName_;
  std::vector<float> values_;
  int state_ = -1;
  ClipPlayhead head_;
  std::vector<TrackBinding> bindings_;
  // The components the bindings write, when each draws in the world; empty when some
  // binding writes anything else (a transform, an interface element).
  std::vector<const Component*> pictures_;
  std::vector<const AnimationEvent*> passed_;  // scratch of RunClip, kept for its capacity
  bool poseDirty_ = false;
  // Rises on every state entry, so that code running inside an event or a track write
  // can be seen to have switched the state.
  uint64_t generation_ = 0;
  // Kept by the AnimationSystem while the animator rests.
  enum class Rest : uint8_t { None, Still, Far };
  Rest rest_ = Rest::None;
  uint64_t restSince_ = 0;         // the first pass it missed (Far)
  float restLeft_ = 0, restRight_ = 0;  // its pictures' extent in x, widened by the margin (Far)
};

}  // namespace lp
