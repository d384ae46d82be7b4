#pragma once
// Copies field values between two components of the same class, remapping references
// that point into a copied tree.
#include <unordered_map>

#include "platform/core/Field.h"

namespace lp {

struct RefRemap {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

void CopyField(const FieldRef& from, const FieldRef& to, const RefRemap& remap);
// Copies every field listed by `from`'s Reflect into `to` (same class).
void CopyFields(Component& from, Component& to, const RefRemap& remap);

}  // namespace lp
