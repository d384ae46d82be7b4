#pragma once
// Marks the add-on panel of a level's dialogs.
#include "platform/core/Component.h"

namespace leapling {

class AddOnPanel : public lp::Component {
  LP_COMPONENT(AddOnPanel)
};

}  // namespace leapling
