#include "game/enemies/Monster.h"

namespace leapling {

void Monster::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("appeared", appeared);
}

}  // namespace leapling
