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

class GameObject;

class TrackBinding {
 public:
  // Finds the track's object (by its path below `root`) and its property. Without one,
  // returns nothing and says why in `problem`.
  static std::optional<TrackBinding> Bind(const AnimationTrack& track, GameObject& root, std::string& problem);

  // Writes the track's value at `time` seconds into the pass. Unchanged values are not
  // written again, so a still pose does not count as moving the transform.
  void Apply(float time) const;

 private:
  TrackBinding(const AnimationTrack& track, GameObject& object, void* field)
      : track_(&track), object_(&object), field_(field) {}
  void ApplyTransform(float time) const;
  void ApplyField(float time) const;

  const AnimationTrack* track_;
  GameObject* object_;
  void* field_;  // the component field, for field tracks
};

}  // namespace lp
