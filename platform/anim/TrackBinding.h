#pragma once
// A track tied to the object and field it drives below one animator. Made when the
// animator enters a state, so that each frame only samples and writes.
//
// A binding holds plain pointers: the target object must live as long as the animator
// plays the clip (children destroyed apart from their animator are not followed).
#include <optional>
#include <string>

#include "platform/anim/AnimationTrack.h"

namespace lp {

class Component;
class GameObject;

class TrackBinding {
 public:
  // Finds the track's object (by its path below `root`) and its property. Without one,
  // returns nothing and says why in `problem`.
  static std::optional<TrackBinding> Bind(const AnimationTrack& track, GameObject& root, std::string& problem);

  // Writes the track's value at `time` seconds into the pass. Unchanged values are not
  // written again, so a still pose does not count as moving the transform.
  void Apply(float time) const;
  // The component whose field the track writes; null for a track of a transform or an
  // active flag.
  const Component* component() const { return component_; }

 private:
  TrackBinding(const AnimationTrack& track, GameObject& object, Component* component, void* field)
      : track_(&track), object_(&object), component_(component), field_(field) {}
  void ApplyTransform(float time) const;
  void ApplyField(float time) const;

  const AnimationTrack* track_;
  GameObject* object_;
  Component* component_;
  void* field_;  // the component field, for field tracks
};

}  // namespace lp
