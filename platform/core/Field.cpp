/*
 * Supplies readable names for field kinds and enum values, and finds a collected field by name
 * with a scan from the front of the list.
 */
#include "platform/core/Field.h"

namespace lp {

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Vector2: return "2D vector";
    case FieldKind::Vector3: return "3D vector";
    case FieldKind::Color: return "colour";
    case FieldKind::LayerMask: return "layer mask";
    case FieldKind::Enum: return "enum";
    case FieldKind::ObjectRef: return "object reference";
    case FieldKind::ComponentRef: return "component reference";
    case FieldKind::Sprite: return "sprite";
    case FieldKind::AudioClip: return "audio clip";
    case FieldKind::Controller: return "animator controller";
    case FieldKind::Call: return "method call";
    case FieldKind::Array: return "array";
  }
  // Reached only by a value that matches no enumerator, such as one made by a cast.
  return "?";
}

// The first entry wins when a name occurs twice. The result points into `entries`, so a later
// Visit that grows the vector can leave it dangling.
const FieldRef* FieldList::Find(const std::string& name) const {
  for (const auto& e : entries)
    if (e.name == name) return &e.field;
  return nullptr;
}

// When two names share a value, the one listed first is returned.
const char* EnumValueName(const EnumNames& names, int value) {
  for (const auto& e : names)
    if (e.value == value) return e.name;
  return nullptr;
}

}  // namespace lp
