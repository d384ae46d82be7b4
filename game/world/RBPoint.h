#pragma once
// A reborn point: a marker the level designer places where the hero may come back into
// the level after a reborn is bought. No fields, no behaviour.
#include "platform/core/Component.h"

namespace leapling {

class RBPoint : public lp::Component {
  LP_COMPONENT(RBPoint)
};

}  // namespace leapling
