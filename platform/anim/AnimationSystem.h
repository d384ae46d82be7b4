#pragma once
// Advances the animators of a world once per frame, in creation order, after every
// Update and before every LateUpdate. Animators are members from their Awake until they
// are destroyed, and play while they are active and enabled; one that starts playing
// during the pass ahead of it is advanced in it, one made during the pass waits for the
// next frame.
//
// A frame costs what has something to do: a playing animator rests, and is not visited,
// while its frames would change nothing anyone sees or hears.
//  - Still: it is stopped (speed 0), or its state has no clip, and no transition can be
//    taken. It plays again when it is changed (speed, parameters, Play, controller).
//  - Far: its clip loops (or has ended) and has no events, no transition can be taken,
//    it writes only fields of components that draw in the world (sprites, colours), and
//    all of those lie more than kRestMargin beyond the left or right edge of the main
//    view. It plays again when it is changed, when the view comes within the margin of
//    its pictures, or when its object or an ancestor moves there; before it plays, or
//    is asked its time, it is brought to exactly where it would be, by playing the
//    frames it missed with their very times, and its pose is written.
// So nothing an event, a transition or a picture in view shows depends on resting, and a
// long level's far coins and blocks cost no visit a frame. Whether a picture counts as
// far is looked at before the animators advance and again once LateUpdate has moved the
// camera, so what a frame draws is always caught up.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/anim/FrameTimes.h"
#include "platform/core/ComponentList.h"
#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"

namespace lp {

class Animator;
class GameObject;
class World;

class AnimationSystem : public WorldSystem {
 public:
  // World units beyond the main view's left and right edges within which pictures count
  // as near: more than a picture grows while its animator rests.
  static constexpr float kRestMargin = 8.f;

  explicit AnimationSystem(World& world) : world_(world) {}

  void AfterUpdate(float dt) override;
  void EndFrame() override;

  // For the Animator: membership (Awake to OnDestroy), playing (OnEnable to OnDisable),
  // and waking one that rests, before anything changes it.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Enable(Animator& animator);
  void Disable(Animator& animator);
  void Wake(Animator& animator);

  // Animators that have joined and not left, whether active or not.
  size_t Count() const { return members_; }
  // Animators visited by the next pass: those playing that do not rest.
  size_t PlayingCount() const { return playing_.size(); }
  // Whether animators may rest (on by default): off, every playing animator is advanced
  // every frame, so that a test can compare the two.
  void SetResting(bool allowed);

 private:
  void ConsiderResting(Animator& animator);
  void RestFar(Animator& animator, float left, float right);
  void WakeNearView();
  void FollowMovedResters();
  void CatchUp(Animator& animator);
  void Unbin(Animator& animator);
  void Bin(Animator& animator);
  void CollectFarAtOrBelow(GameObject* object, std::vector<Animator*>& into) const;
  void ForgetOldFrames();
  static int64_t BinOf(float x);

  World& world_;
  size_t members_ = 0;
  ComponentList playing_;
  bool restingAllowed_ = true;
  // The pass in progress, if any: the creation index of the animator being advanced.
  bool inPass_ = false;
  uint64_t cursor_ = 0;
  // Far resters by the bins along x that their widened pictures' extent touches.
  std::unordered_map<int64_t, std::vector<Animator*>> bins_;
  size_t farResters_ = 0;
  FrameTimes times_;
  size_t trimAtRuns_ = 64;
  std::vector<GameObject*> moved_;     // scratch, kept for its capacity
  std::vector<Animator*> woken_;       // scratch, kept for its capacity
};

}  // namespace lp
