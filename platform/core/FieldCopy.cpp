/*
 * Copies field values from one component to another through the lists their Reflect methods
 * produce. CopyFields pairs the two lists by position and hands each pair to CopyField, which
 * assigns by kind and calls itself for array elements. References found in the remap are
 * redirected to their copies, and the others keep pointing at the original target.
 */
#include "platform/core/FieldCopy.h"

#include <cassert>

#include "platform/core/GameObject.h"

namespace lp {

void CopyField(const FieldRef& from, const FieldRef& to, const RefRemap& remap) {
  assert(from.kind == to.kind);
  switch (from.kind) {
    case FieldKind::Bool: to.As<bool>() = from.As<bool>(); break;
    case FieldKind::Int: to.As<int>() = from.As<int>(); break;
    // Goes through int whatever the enum type, which relies on FieldVisitor::Enum accepting only
    // int-sized enums.
    case FieldKind::Enum: to.As<int>() = from.As<int>(); break;
    case FieldKind::Float: to.As<float>() = from.As<float>(); break;
    case FieldKind::String: to.As<std::string>() = from.As<std::string>(); break;
    case FieldKind::Vector2: to.As<Vector2>() = from.As<Vector2>(); break;
    case FieldKind::Vector3: to.As<Vector3>() = from.As<Vector3>(); break;
    case FieldKind::Color: to.As<Color>() = from.As<Color>(); break;
    case FieldKind::LayerMask: to.As<LayerMask>() = from.As<LayerMask>(); break;
    case FieldKind::Sprite: to.As<SpriteRef>() = from.As<SpriteRef>(); break;
    case FieldKind::AudioClip: to.As<AudioClipRef>() = from.As<AudioClipRef>(); break;
    case FieldKind::Controller: to.As<ControllerRef>() = from.As<ControllerRef>(); break;
    case FieldKind::ObjectRef: {
      GameObject* src = from.As<GameObject*>();
      // If A inside the copied tree maps to A2, a reference to A becomes A2, while a reference to
      // an object outside the tree has no entry and is kept as it is.
      auto it = remap.objects.find(src);
      to.As<GameObject*>() = it == remap.objects.end() ? src : it->second;
      break;
    }
    case FieldKind::ComponentRef: {
      Component* src = from.component->get();
      auto it = remap.components.find(src);
      to.component->set(it == remap.components.end() ? src : it->second);
      break;
    }
    case FieldKind::Call: {
      // Works on a local copy, so the source call keeps its own target while the method name and
      // argument carry over unchanged.
      MethodCall call = from.As<MethodCall>();
      auto it = remap.objects.find(call.target);
      if (it != remap.objects.end()) call.target = it->second;
      to.As<MethodCall>() = call;
      break;
    }
    case FieldKind::Array: {
      size_t n = from.array->size();
      // Resize comes before any element reference is taken, because those point into the vector's
      // storage and resizing can move it.
      to.array->resize(n);
      for (size_t i = 0; i < n; ++i) CopyField(from.array->element(i), to.array->element(i), remap);
      break;
    }
  }
}

void CopyFields(Component& from, Component& to, const RefRemap& remap) {
  FieldList a, b;
  from.Reflect(a);
  to.Reflect(b);
  // Pairing is by index and names are not compared, so Reflect must list the same fields in the
  // same order for both components.
  assert(a.entries.size() == b.entries.size());
  for (size_t i = 0; i < a.entries.size(); ++i) CopyField(a.entries[i].field, b.entries[i].field, remap);
}

}  // namespace lp
