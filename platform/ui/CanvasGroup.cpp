/*
 * Passes the group's three settings to a field visitor, after the base class's own.
 */
#include "platform/ui/CanvasGroup.h"

namespace lp {

void CanvasGroup::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
}

}  // namespace lp
