#pragma once
// Registers the physics component classes (Rigidbody2D, BoxCollider2D,
// CircleCollider2D) by name, so that scene and prefab files can use them. Call once at
// start, before loading data; calling again is harmless.
namespace lp {

void RegisterPhysicsComponents();

}  // namespace lp
