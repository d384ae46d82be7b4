#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lp {

namespace {
constexpr float kBinWidth = 16.f;  // world units along x
constexpr size_t kFewestRunsTrimmed = 64;

bool Overlaps(float left, float right, const Bounds& view) { return right >= view.min().x && left <= view.max().x; }
}  // namespace

int64_t AnimationSystem::BinOf(float x) { return static_cast<int64_t>(std::floor(x / kBinWidth)); }

void AnimationSystem::Add(Animator&) { ++members_; }

void AnimationSystem::Remove(Animator& animator) {
  --members_;
  Disable(animator);
}

void AnimationSystem::Enable(Animator& animator) { playing_.Insert(&animator); }

void AnimationSystem::Disable(Animator& animator) {
  // Switched off, it starts over when it comes back: nothing to catch up.
  if (animator.rest_ == Animator::Rest::Far) {
    Unbin(animator);
    world_.UnwatchPose(animator.gameObject());
    --farResters_;
  }
  animator.rest_ = Animator::Rest::None;
  playing_.Erase(&animator);
}

void AnimationSystem::Wake(Animator& animator) {
  if (animator.rest_ == Animator::Rest::None) return;
  if (animator.rest_ == Animator::Rest::Far) {
    CatchUp(animator);
    Unbin(animator);
    world_.UnwatchPose(animator.gameObject());
    --farResters_;
  }
  animator.rest_ = Animator::Rest::None;
  playing_.Insert(&animator);
}

void AnimationSystem::SetResting(bool allowed) {
  restingAllowed_ = allowed;
  if (allowed) return;
  for (Component* c : world_.allComponents())
    if (auto* animator = dynamic_cast<Animator*>(c)) Wake(*animator);
}

void AnimationSystem::CatchUp(Animator& animator) {
  // The passes it would have been advanced in: all those done, and this one if it is
  // under way and has gone past the animator.
  uint64_t due = times_.end();
  if (inPass_ && animator.creationIndex() >= cursor_) --due;
  times_.ForEach(animator.restSince_, due, [&](float dt, uint64_t count) { animator.CatchUp(dt, count); });
  animator.ApplyPose();
}

void AnimationSystem::ConsiderResting(Animator& animator) {
  if (!restingAllowed_ || animator.rest_ != Animator::Rest::None || !playing_.Contains(&animator)) return;
  switch (animator.WorkLeft()) {
    case Animator::Work::All: return;
    case Animator::Work::None:
      animator.rest_ = Animator::Rest::Still;
      playing_.Erase(&animator);
      return;
    case Animator::Work::PicturesOnly: break;
  }
  std::optional<Bounds> view = world_.MainViewBounds();
  if (!view) return;
  // Most near the view stand near it themselves: that is cheaper to see than the extent
  // of their pictures.
  float x = animator.transform()->position().x;
  if (Overlaps(x - 2 * kRestMargin, x + 2 * kRestMargin, *view)) return;
  float left = 0, right = 0;
  animator.PictureSpan(left, right);
  if (Overlaps(left - kRestMargin, right + kRestMargin, *view)) return;
  RestFar(animator, left, right);
}

void AnimationSystem::RestFar(Animator& animator, float left, float right) {
  animator.rest_ = Animator::Rest::Far;
  animator.restSince_ = times_.end();
  animator.restLeft_ = left - kRestMargin;
  animator.restRight_ = right + kRestMargin;
  Bin(animator);
  world_.WatchPose(animator.gameObject());
  ++farResters_;
  playing_.Erase(&animator);
}

void AnimationSystem::Bin(Animator& animator) {
  for (int64_t bin = BinOf(animator.restLeft_); bin <= BinOf(animator.restRight_); ++bin)
    bins_[bin].push_back(&animator);
}

void AnimationSystem::Unbin(Animator& animator) {
  for (int64_t bin = BinOf(animator.restLeft_); bin <= BinOf(animator.restRight_); ++bin) {
    auto found = bins_.find(bin);
    if (found == bins_.end()) continue;
    std::erase(found->second, &animator);
    if (found->second.empty()) bins_.erase(found);
  }
}

void AnimationSystem::WakeNearView() {
  if (farResters_ == 0) return;
  std::optional<Bounds> view = world_.MainViewBounds();
  woken_.clear();
  if (!view) {
    // Without a view nothing counts as far.
    for (const auto& [bin, resters] : bins_) woken_.insert(woken_.end(), resters.begin(), resters.end());
  } else {
    for (int64_t bin = BinOf(view->min().x); bin <= BinOf(view->max().x); ++bin) {
      auto found = bins_.find(bin);
      if (found == bins_.end()) continue;
      for (Animator* animator : found->second)
        if (Overlaps(animator->restLeft_, animator->restRight_, *view)) woken_.push_back(animator);
    }
  }
  std::sort(woken_.begin(), woken_.end(),
            [](const Animator* a, const Animator* b) { return a->creationIndex() < b->creationIndex(); });
  for (Animator* animator : woken_) Wake(*animator);  // one in two bins is woken once
}

void AnimationSystem::FollowMovedResters() {
  world_.TakeWatchedMoves(moved_);
  if (moved_.empty()) return;
  woken_.clear();
  for (GameObject* object : moved_) CollectFarAtOrBelow(object, woken_);
  std::optional<Bounds> view = world_.MainViewBounds();
  for (Animator* animator : woken_) {
    if (animator->rest_ != Animator::Rest::Far) continue;
    float left = 0, right = 0;
    animator->PictureSpan(left, right);
    if (!view || Overlaps(left - kRestMargin, right + kRestMargin, *view)) {
      Wake(*animator);
      continue;
    }
    // Still far: it rests on where it is now.
    Unbin(*animator);
    animator->restLeft_ = left - kRestMargin;
    animator->restRight_ = right + kRestMargin;
    Bin(*animator);
  }
}

void AnimationSystem::CollectFarAtOrBelow(GameObject* object, std::vector<Animator*>& into) const {
  if (object->transform()->watchesAtOrBelow() == 0) return;
  for (const auto& c : object->components())
    if (auto* animator = dynamic_cast<Animator*>(c.get()); animator && animator->rest_ == Animator::Rest::Far)
      into.push_back(animator);
  for (const auto& child : object->children()) CollectFarAtOrBelow(child.get(), into);
}

void AnimationSystem::ForgetOldFrames() {
  if (farResters_ == 0) {
    times_.DropBefore(times_.end());
    trimAtRuns_ = kFewestRunsTrimmed;
    return;
  }
  // Frames of varying length (a window's) make a run each: from time to time, those
  // before the oldest rest go.
  if (times_.runs() < trimAtRuns_) return;
  uint64_t oldest = times_.end();
  for (const auto& [bin, resters] : bins_)
    for (const Animator* animator : resters) oldest = std::min(oldest, animator->restSince_);
  times_.DropBefore(oldest);
  trimAtRuns_ = std::max(kFewestRunsTrimmed, 2 * times_.runs());
}

void AnimationSystem::AfterUpdate(float dt) {
  // Those woken now have not played this frame yet: the pass advances them.
  FollowMovedResters();
  WakeNearView();
  times_.Add(dt);
  ForgetOldFrames();
  inPass_ = true;
  cursor_ = 0;
  // Animators made during the pass wait for the next frame.
  playing_.ForEachCreatedBefore(world_.nextCreationIndex(), [&](Component* c) {
    auto* animator = static_cast<Animator*>(c);
    cursor_ = animator->creationIndex();
    animator->Advance(dt);
    ConsiderResting(*animator);
  });
  inPass_ = false;
}

void AnimationSystem::EndFrame() {
  // The camera has moved for this frame: what it is about to show is caught up.
  FollowMovedResters();
  WakeNearView();
}

}  // namespace lp
