#pragma once
// Marks one skin shown on the skins panel. The hero always wears the default skin:
// nothing selects or buys a skin.
#include "platform/core/Component.h"

namespace leapling {

class SkinOption : public lp::Component {
  LP_COMPONENT(SkinOption)
};

}  // namespace leapling
