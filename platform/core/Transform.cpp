/*
 * Keeps each object's pose relative to its parent and derives world values on request by walking
 * up the parent chain, with nothing cached. The local setters store a value and then report the
 * object to its world, which collects moved and watched objects in two lists; a flag per list
 * keeps an object from being entered twice. World setters convert into the parent's space and go
 * through the local ones, while the simulation's write-back reports to the watched list alone.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace lp {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.f) return v;
  float r = degrees * kPi / 180.f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = gameObject_->parent();
  return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject_->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& kids = gameObject_->children();
  if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
  return kids[index]->transform();
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* found = gameObject_->FindChild(path);
  return found ? found->transform() : nullptr;
}

void Transform::NoteChanged() {
  if (watches_) ReportWatchedMove();
  if (reportedMoved_) return;
  World* world = gameObject_->world();
  // An object outside a world leaves the flag clear, so that a move after it joins can still be
  // listed.
  if (!world) return;
  reportedMoved_ = true;
  world->movedObjects_.push_back(gameObject_);
}

void Transform::ReportWatchedMove() {
  if (reportedWatched_) return;
  World* world = gameObject_->world();
  if (!world) return;
  reportedWatched_ = true;
  world->watchedMoves_.push_back(gameObject_);
}

void Transform::SetPoseFromSimulation(Vector3 world, const float* rotation) {
  if (watches_) ReportWatchedMove();
  const Transform* p = parent();
  if (p) {
    // Converted with the parent's present pose, so a parent that moved too must be written before
    // its children.
    Vector2 local = p->InverseTransformPoint(world.xy());
    localPosition_ = {local.x, local.y, world.z - p->position().z};
  } else {
    localPosition_ = world;
  }
  if (rotation) localRotation_ = p ? *rotation - p->rotation() : *rotation;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  NoteChanged();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  NoteChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  NoteChanged();
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition_;
  Vector2 xy = p->TransformPoint(localPosition_.xy());
  return {xy.x, xy.y, p->position().z + localPosition_.z};
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  Vector2 local = p->InverseTransformPoint(world.xy());
  SetLocalPosition({local.x, local.y, world.z - p->position().z});
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
  const Transform* p = parent();
  SetLocalRotation(p ? degrees - p->rotation() : degrees);
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  Vector3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

// Scales, then rotates, then shifts: with this transform at (10, 0), turned 90 degrees and scaled
// by 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector2 Transform::TransformPoint(Vector2 local) const {
  Vector3 s = lossyScale();
  Vector2 scaled{local.x * s.x, local.y * s.y};
  return position().xy() + Rotate(scaled, rotation());
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  Vector2 v = Rotate(world - position().xy(), -rotation());
  Vector3 s = lossyScale();
  // The steps of TransformPoint are undone in reverse order; an axis with zero scale has no
  // inverse and gives 0.
  return {s.x != 0 ? v.x / s.x : 0.f, s.y != 0 ? v.y / s.y : 0.f};
}

}  // namespace lp
