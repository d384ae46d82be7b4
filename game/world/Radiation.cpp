/*
 * Turns its object about z by a step scaled to the frame time.
 */
#include "game/world/Radiation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace leapling {

namespace {
constexpr float kDegreesPerSecond = 80;
}  // namespace

void Radiation::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isRight", isRight);
}

void Radiation::Update() {
  // A frame of 0.02 s turns it 1.6 degrees, or -1.6 when `isRight` is false, so the speed holds at
  // any frame rate.
  float turn = kDegreesPerSecond * lp::Time::deltaTime() * (isRight ? 1.f : -1.f);
  transform()->SetLocalRotation(transform()->localRotation() + turn);
}

}  // namespace leapling
