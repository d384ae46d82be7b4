/*
 * Plays the states of a controller on a game object. Each Advance tries a transition, moves the
 * play head while firing the events it passes, writes the pose, then tries a transition again.
 * Entering a state restarts the head and binds the clip's tracks to the objects and components
 * they write. Events and pose writes can run code that changes this animator, so generation_ marks
 * every state entry and running loops stop when it moves. While AnimationSystem rests an animator
 * its head lags behind, so whatever changes or reads its playback must call Wake first.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <limits>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimationWarnings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lp {

void Animator::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("controller", controller_);
  v.Field("speed", speed_);
}

void Animator::Awake() {
  // A failed load does not keep the animator out of the system: Advance calls EnsureController
  // again and picks up a changed name.
  EnsureController();
  world()->System<AnimationSystem>().Add(*this);
}

void Animator::OnEnable() { world()->System<AnimationSystem>().Enable(*this); }

void Animator::OnDisable() {
  world()->System<AnimationSystem>().Disable(*this);
  // The clip returns to its start and the pose is marked dirty, so the first Advance after
  // enabling writes the default state's pose.
  ResetToDefaults();
}

void Animator::OnDestroy() {
  if (auto* system = world()->FindSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::Wake() {
  if (rest_ != Rest::None) world()->System<AnimationSystem>().Wake(*this);
}

void Animator::SetController(const std::string& name) {
  if (name == controller_.name) return;
  Wake();
  // Only the name changes here; the next EnsureController sees the mismatch and loads.
  controller_.name = name;
}

void Animator::SetSpeed(float speed) {
  if (speed == speed_) return;
  // Waking comes before the assignment because catching up reads speed_ through ClipRate, and the
  // missed frames must play at the old speed.
  Wake();
  speed_ = speed;
}

std::string Animator::Where() const {
  return "'" + gameObject()->Path() + "' (controller \"" + controller_.name + "\")";
}

bool Animator::EnsureController() {
  if (loaded_ && controller_.name == loadedName_) return true;
  Unload();
  // A failed name is not tried again until a different name has been tried in between.
  if (controller_.name.empty() || controller_.name == failedName_) return false;
  return LoadController();
}

void Animator::Unload() {
  loaded_.reset();
  loadedName_.clear();
  state_ = -1;
  bindings_.clear();
}

bool Animator::LoadController() {
  try {
    loaded_ = AnimationLibrary::Instance().Controller(controller_.name);
  } catch (const LoadError& e) {
    // Remembered, so that a broken file is reported once instead of read every frame.
    failedName_ = controller_.name;
    AnimationWarnings::Once(Where() + ": " + e.what());
    return false;
  }
  loadedName_ = controller_.name;
  failedName_.clear();
  ResetToDefaults();
  return true;
}

void Animator::ResetToDefaults() {
  if (!loaded_) return;
  values_ = loaded_->DefaultValues();
  EnterState(loaded_->defaultState);
}

// Entering the state already playing restarts it as well. The raised generation_ tells a RunClip
// or ApplyPose further up the call stack that its clip and bindings are out of date.
void Animator::EnterState(int stateIndex) {
  state_ = stateIndex;
  head_.Restart();
  ++generation_;
  poseDirty_ = true;
  BindTracks();
}

void Animator::BindTracks() {
  bindings_.clear();
  pictures_.clear();
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  bool picturesOnly = true;
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    std::string problem;
    if (auto binding = TrackBinding::Bind(clip->tracks[i], *gameObject(), problem)) {
      bindings_.push_back(*binding);
      const Component* written = binding->component();
      // One bound track that writes no component, or one without world bounds, makes this false
      // for the rest of the loop. Skipped tracks do not count, as they write nothing.
      picturesOnly = picturesOnly && written && written->WorldPictureBounds();
      if (picturesOnly && std::find(pictures_.begin(), pictures_.end(), written) == pictures_.end())
        pictures_.push_back(written);
      continue;
    }
    AnimationWarnings::Once(Where() + ": " + clip->file + ": track " + std::to_string(i + 1) + " (" +
                            clip->tracks[i].target.Describe() + ") is skipped: " + problem);
  }
  for (const AnimationEvent& e : clip->events) {
    // Event problems are reported on entering the state, so FireEvent can pass over them silently.
    GameObject* target = EventTarget(e);
    if (!target)
      AnimationWarnings::Once(Where() + ": " + clip->file + ": no child \"" + e.path + "\" for the event method \"" +
                              e.method + "\"");
    else if (!ComponentRegistry::Instance().HasMethodOn(*target, e.method))
      AnimationWarnings::Once(Where() + ": " + clip->file + ": no component " +
                              (e.path.empty() ? "here" : "of \"" + e.path + "\"") + " answers the event method \"" +
                              e.method + "\"");
  }
  // A partial list would let the animator rest while a track still writes something other than a
  // picture; an empty one makes WorkLeft keep it playing.
  if (!picturesOnly || bindings_.empty()) pictures_.clear();
}

GameObject* Animator::EventTarget(const AnimationEvent& event) const {
  return event.path.empty() ? gameObject() : gameObject()->FindChild(event.path);
}

const AnimationClip* Animator::CurrentClip() const {
  if (!loaded_ || state_ < 0) return nullptr;
  return loaded_->states[state_].clip.get();
}

// Needs a loaded controller and a current state. Speeds 2 and 1.5 with a parameter of 0.5 give
// 1.5; a negative product gives 0, so a clip never runs backwards.
float Animator::ClipRate() const {
  const AnimatorState& state = loaded_->states[state_];
  float rate = speed_ * state.speed;
  if (state.speedParameter >= 0) rate *= values_[state.speedParameter];
  return rate > 0 ? rate : 0.f;
}

bool Animator::ClipAtEnd() const {
  const AnimationClip* clip = CurrentClip();
  // A state without a clip counts as ended, so its at-end transitions can be taken at once.
  return !clip || head_.AtEnd(*clip);
}

// Takes the first transition that qualifies, in the order TransitionsFrom gives, and at most one
// per call.
bool Animator::TryTransition() {
  for (int index : loaded_->TransitionsFrom(state_)) {
    const AnimatorTransition& t = loaded_->transitions[index];
    if ((t.atEnd && !ClipAtEnd()) || !t.ConditionsHold(values_)) continue;
    EnterState(t.to);
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!EnsureController()) return;
  // A stopped animator takes no transitions either, but a newly entered state still gets its pose
  // written once.
  if (speed_ <= 0 || dt <= 0) {
    if (poseDirty_) ApplyPose();
    return;
  }
  // Trying before the clip runs lets parameters set since the last frame take effect now, and the
  // state entered plays this frame's dt.
  TryTransition();
  // False means an event entered a state or switched the animator off; the rest of the frame is
  // then dropped, apart from a pose still to be written.
  if (!RunClip(dt)) {
    if (poseDirty_ && isActiveAndEnabled()) ApplyPose();
    return;
  }
  // The pose the clip reached comes first: a clip that ends in this frame leaves its
  // last keys in place even when an at-end transition takes the animator on.
  ApplyPose();
  // A state entered here shows its first pose now and starts moving in the next frame.
  if (TryTransition()) ApplyPose();
}

bool Animator::RunClip(float dt) {
  // Held here so that an event which swaps the controller cannot free the clip under us.
  std::shared_ptr<const AnimatorController> playing = loaded_;
  const AnimationClip* clip = CurrentClip();
  if (!clip) return true;
  passed_.clear();
  head_.Advance(*clip, static_cast<double>(dt) * ClipRate(), passed_);
  if (passed_.empty()) return true;
  uint64_t generation = generation_;
  for (const AnimationEvent* e : passed_) {
    FireEvent(*e);
    // Events left in passed_ belong to the state that was just left, so they are not fired.
    if (generation_ != generation || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::FireEvent(const AnimationEvent& event) {
  GameObject* target = EventTarget(event);
  if (!target) return;
  Component* owner = nullptr;
  if (const auto* method = ComponentRegistry::Instance().FindMethodOn(*target, event.method, &owner))
    (*method)(owner, event.argument);
}

void Animator::ApplyPose() {
  // Cleared before the writes, so that a state entered by a hook during them can set it again and
  // keep it set.
  poseDirty_ = false;
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  float time = clip->LocalTime(head_.elapsed());
  uint64_t generation = generation_;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    // A copy: switching a child on or off runs hooks that may rebind this animator.
    TrackBinding binding = bindings_[i];
    binding.Apply(time);
    // The remaining indexes would now pick the new state's bindings and apply them at the old
    // clip's time.
    if (generation_ != generation) return;
  }
}

void Animator::SetParameter(const std::string& name, AnimatorParameter::Type type, float value) {
  if (!EnsureController()) return;
  auto index = loaded_->FindParameter(name);
  // Unknown names and mismatched types are ignored. An equal value returns before Wake, so setting
  // the same value every frame does not disturb a resting animator.
  if (!index || loaded_->parameters[*index].type != type || values_[*index] == value) return;
  Wake();
  values_[*index] = value;
}

float Animator::GetParameter(const std::string& name, AnimatorParameter::Type type) const {
  // Reading never loads: after SetController, the old controller's values are returned until
  // something calls EnsureController.
  if (!loaded_) return 0;
  auto index = loaded_->FindParameter(name);
  return index && loaded_->parameters[*index].type == type ? values_[*index] : 0.f;
}

void Animator::SetBool(const std::string& name, bool value) {
  SetParameter(name, AnimatorParameter::Type::Bool, value ? 1.f : 0.f);
}

bool Animator::GetBool(const std::string& name) const { return GetParameter(name, AnimatorParameter::Type::Bool) != 0; }

void Animator::SetFloat(const std::string& name, float value) { SetParameter(name, AnimatorParameter::Type::Float, value); }

float Animator::GetFloat(const std::string& name) const { return GetParameter(name, AnimatorParameter::Type::Float); }

void Animator::Play(const std::string& stateName) {
  if (!EnsureController()) return;
  auto index = loaded_->FindState(stateName);
  if (!index) {
    AnimationWarnings::Once(Where() + ": no state \"" + stateName + "\" to play");
    return;
  }
  // The missed frames belong to the old state's clip, so they are played before the state changes.
  Wake();
  EnterState(*index);
}

bool Animator::HasState(const std::string& stateName) {
  return EnsureController() && loaded_->FindState(stateName).has_value();
}

std::string Animator::CurrentStateName() const {
  return loaded_ && state_ >= 0 ? loaded_->states[state_].name : std::string();
}

double Animator::NormalizedTime() {
  // A far rester's head stands where its rest began, so it is brought up to date before being
  // read.
  Wake();
  const AnimationClip* clip = CurrentClip();
  return clip ? head_.NormalizedTime(*clip) : 0.0;
}

// Leaves atEnd out on purpose: a transition waiting only for the clip's end comes due as frames
// pass, so it must keep the animator awake.
bool Animator::AnyTransitionCanHold() const {
  for (int index : loaded_->TransitionsFrom(state_))
    if (loaded_->transitions[index].ConditionsHold(values_)) return true;
  return false;
}

Animator::Work Animator::WorkLeft() const {
  // Without a controller the animator must stay visited, because Advance is what retries the load.
  if (!loaded_ || poseDirty_) return Work::All;
  // Checked before transitions, since Advance takes none at this speed.
  if (speed_ <= 0) return Work::None;
  const AnimationClip* clip = CurrentClip();
  if (clip) {
    bool looping = clip->loop && clip->length > 0;
    // Events must fire on time, and a clip that does not loop still has an end to reach. A looping
    // clip of length 0 is judged as one that does not loop.
    if (!clip->events.empty() || (!looping && !head_.AtEnd(*clip))) return Work::All;
  }
  // Parameters change only through the setters, which wake a resting animator, so a
  // transition that cannot be taken now cannot be taken while it rests.
  if (AnyTransitionCanHold()) return Work::All;
  if (!clip) return Work::None;
  return pictures_.empty() ? Work::All : Work::PicturesOnly;
}

// Pictures spanning 2 to 4 and 7 to 9 give 2 to 9. The list must not be empty, or left stays
// greater than right; callers ask only about animators whose WorkLeft was PicturesOnly.
void Animator::PictureSpan(float& left, float& right) const {
  left = std::numeric_limits<float>::max();
  right = std::numeric_limits<float>::lowest();
  for (const Component* picture : pictures_) {
    Bounds box = *picture->WorldPictureBounds();
    left = std::min(left, box.min().x);
    right = std::max(right, box.max().x);
  }
}

void Animator::CatchUp(float dt, uint64_t count) {
  if (dt <= 0 || count == 0) return;  // such frames leave the animator as it is
  // Moves the head only. WorkLeft has ruled out events and transitions for a far rester, its clip
  // exists, and the rate is constant because setters wake it before changing anything.
  // AnimationSystem writes the pose once after the last run of frames.
  head_.FastForward(*CurrentClip(), static_cast<double>(dt) * ClipRate(), count);
}

}  // namespace lp
