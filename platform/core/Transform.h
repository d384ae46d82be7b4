#pragma once
// Position, rotation about z and scale of an object, relative to its parent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // The direct child with this name, or a path of names separated by '/'.
  Transform* Find(const std::string& path) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World space, through every parent.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  float rotation() const;  // degrees about z
  void SetRotation(float degrees);
  Quaternion rotationQuaternion() const { return Quaternion::FromZDegrees(rotation()); }
  Vector3 lossyScale() const;
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  // For the physics layer's write-back: the world position (and, when `rotation` is
  // given, the rotation in degrees) that the simulation already holds, set without
  // reporting the object as moved.
  void SetPoseFromSimulation(Vector3 position, const float* rotation);

  // Reports the object to its world as moved (World::TakeMovedObjects): every setter
  // above does, and so does a change of parent.
  void NoteChanged();

  // How many pose watches (World::WatchPose) lie on this object or below it.
  uint32_t watchesAtOrBelow() const { return watches_; }

 private:
  friend class World;
  friend class GameObject;
  void ReportWatchedMove();
  GameObject* gameObject_;
  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
  bool reportedMoved_ = false;  // in the world's list of moved objects
  uint32_t watches_ = 0;
  bool reportedWatched_ = false;  // in the world's list of watched moves
};

}  // namespace lp
