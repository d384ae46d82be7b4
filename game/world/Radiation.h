#pragma once
// Rays of light that turn for ever, 80 degrees a second (positive angles about z when
// `isRight`), also while the level is frozen.
#include "platform/core/Component.h"

namespace leapling {

class Radiation : public lp::Component {
  LP_COMPONENT(Radiation)

 public:
  bool isRight = true;

  void Reflect(lp::FieldVisitor& v) override;
  void Update() override;
};

}  // namespace leapling
