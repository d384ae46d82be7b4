#include "game/enemies/Ballfish.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace leapling {

void Ballfish::Reflect(lp::FieldVisitor& v) {
  Monster::Reflect(v);
  v.Field("frequency", frequency);
  v.Field("magnitude", magnitude);
  v.Field("temp", temp);
  v.Field("cumulativeTime", cumulativeTime);
}

void Ballfish::Awake() {
  Initialization();
  // The fish moves its enemy object itself: its body, released by the unfreeze with the
  // velocity it was made with, would carry it along at MoveSpeed once more.
  velocityBeforeFreeze = vectorZero.xy();
}

void Ballfish::Update() {
  if (!LevelInPlay() || !appeared || isDying || frozen) return;
  float dt = lp::Time::deltaTime();
  cumulativeTime += dt;
  temp = trans->position();
  temp.y += magnitude * std::sin(cumulativeTime * frequency);
  temp.x += MoveSpeed * dt;
  trans->SetPosition(temp);
}

}  // namespace leapling
