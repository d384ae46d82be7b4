#pragma once
// World-wide physics settings: gravity and which layers meet (the collision matrix).
// They come from the physics data file (scenes/physics.json, format in docs/physics.md),
// which also names the 32 layers. Until a file is loaded every layer meets every layer
// and gravity is (0, -9.81), so tests can run with a matrix set in code.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace lp {

class PhysicsSettings {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr Vector2 kDefaultGravity{0.f, -9.81f};

  // The settings every PhysicsWorld uses.
  static PhysicsSettings& Current();

  // Reads a physics data file into Current() and names the layers (lp::Layers).
  // `path` is a file path or a data-relative one ("scenes/physics.json") looked up
  // below the asset roots. On failure nothing changes, false is returned and `error`
  // (when given) says what is wrong, naming the file.
  static bool Load(const std::string& path, std::string* error);
  // The same from text already read; `sourceName` names it in errors.
  static bool LoadFromText(const std::string& text, const std::string& sourceName, std::string* error);

  // Gravity in world units per second squared; y points up.
  Vector2 gravity() const { return gravity_; }
  void SetGravity(Vector2 g);

  // Whether colliders on these layers (0..31) see each other: contacts and triggers.
  // Queries do not look at the matrix, only at their own layer mask.
  bool LayersMeet(int a, int b) const {
    return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && (meets_[a] >> b) & 1u;
  }
  // Symmetric: SetLayersMeet(a, b, x) also sets (b, a).
  void SetLayersMeet(int a, int b, bool meet);
  // The layers that layer `a` meets, as a mask.
  LayerMask MaskMetBy(int a) const { return LayerMask{a >= 0 && a < kLayerCount ? meets_[a] : 0u}; }
  // Back to the state before any file: all layers meet, default gravity.
  void Reset();

  // Rises on every change, so that running worlds can re-filter their contacts.
  uint64_t revision() const { return revision_; }

 private:
  Vector2 gravity_ = kDefaultGravity;
  std::array<uint32_t, kLayerCount> meets_ = AllMeet();
  uint64_t revision_ = 1;
  static std::array<uint32_t, kLayerCount> AllMeet();
};

}  // namespace lp
