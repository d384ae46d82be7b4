#pragma once
// Small value types and math helpers shared by the engine and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lp {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  Vector2 Normalized() const {
    float l = Length();
    return l > 0 ? Vector2{x / l, y / l} : Vector2{};
  }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
};

// Colour with float channels in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// Rotation about an axis as a unit quaternion; the game only rotates about z.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static Quaternion FromZDegrees(float degrees);
  float ZDegrees() const;
};

// Axis-aligned box in world units.
struct Bounds {
  Vector2 center;
  Vector2 extents;  // half the size
  Vector2 min() const { return center - extents; }
  Vector2 max() const { return center + extents; }
  Vector2 size() const { return extents * 2.f; }
  static Bounds FromMinMax(Vector2 mn, Vector2 mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
  // Grows (or, with a negative amount, shrinks) the box by `amount` in total width and height.
  void Expand(float amount) {
    extents.x = std::max(0.f, extents.x + amount * 0.5f);
    extents.y = std::max(0.f, extents.y + amount * 0.5f);
  }
  bool Contains(Vector2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
  bool Overlaps(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
};

// A set of physics layers, one bit per layer 0..31.
struct LayerMask {
  uint32_t value = 0;
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr bool operator==(const LayerMask&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Moves `current` towards `target` by at most `maxDelta`, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// A point moved straight toward `target` by at most `maxDistance` (>= 0), in the plane:
// z is carried along with x and y.
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  Vector3 step = target - current;
  float length = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
  if (length <= maxDistance || length == 0.f) return target;
  return current + step * (maxDistance / length);
}
// True when two floats are equal up to a few units of rounding.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.f);
}
// 1 for zero or more, -1 below zero.
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

// `start` with `step` added to it `times` times, one rounded double addition after the
// other, bit for bit as the loop would give, in a few operations per power of two the
// sum passes instead of `times` additions. Preconditions: start >= 0, step >= 0.
double RepeatedSum(double start, double step, uint64_t times);

}  // namespace lp
