#pragma once
// Plays an animator controller on its object: keeps the parameter values, runs the
// state machine, moves the clip's play head, writes the tracks and fires the events.
// The AnimationSystem advances every active, enabled animator once per frame, after
// every Update and before every LateUpdate.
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
  // The controller's name: "Hero" is scenes/animations/Hero.controller.json. It may be
  // changed while playing; the new controller starts in its default state.
  ControllerRef controller;
  // Multiplies every state's speed. 0 stops time, events and transitions; Play and the
  // parameters still take effect, and the new state's first pose shows at once.
  // Negative values count as 0.
  float speed = 1;

  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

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
  double NormalizedTime() const;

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
  std::string Where() const;
  void SetParameter(const std::string& name, AnimatorParameter::Type type, float value);
  float GetParameter(const std::string& name, AnimatorParameter::Type type) const;

  std::shared_ptr<const AnimatorController> loaded_;
  std::string loadedName_;
  std::string failedName_;
  std::vector<float> values_;
  int state_ = -1;
  ClipPlayhead head_;
  std::vector<TrackBinding> bindings_;
  std::vector<const AnimationEvent*> passed_;  // scratch of RunClip, kept for its capacity
  bool poseDirty_ = false;
  // Rises on every state entry, so that code running inside an event or a track write
  // can be seen to have switched the state.
  uint64_t generation_ = 0;
  size_t systemSlot_ = 0;
};

}  // namespace lp
