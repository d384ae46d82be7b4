#pragma once
// A reborn point: a marker where the hero may come back into the level after a reborn
// (the level takes the leftmost at least 2.5 units right of the view's left edge). It has
// no fields and does nothing by itself.
#include "platform/core/Component.h"

namespace leapling {

class RBPoint : public lp::Component {
  LP_COMPONENT(RBPoint)
};

}  // namespace leapling
