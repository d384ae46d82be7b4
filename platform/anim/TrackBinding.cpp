/*
 * Resolves an animation track to raw pointers once, then writes sampled values through them on
 * each Apply. Bind walks from the root to the object, then for field tracks on to the component
 * and its reflected field, and stops with a problem text at the first step that fails. Apply
 * branches on the same property that Bind checked, so the field pointer is used only where Bind
 * has set it.
 */
#include "platform/anim/TrackBinding.h"

#include <array>

#include "platform/core/GameObject.h"

namespace lp {

namespace {
float& Channel(Vector2& v, int c) { return c == 0 ? v.x : v.y; }
float& Channel(Vector3& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }
float& Channel(Color& v, int c) { return c == 0 ? v.r : c == 1 ? v.g : c == 2 ? v.b : v.a; }

// The value with the track's channels replaced by `numbers`.
template <class V>
V WithChannels(V value, const TrackTarget& target, const std::array<float, 4>& numbers) {
  // Numbers count from 0 while channels count from firstChannel: a Vector3 track with firstChannel
  // 1 and channelCount 1 puts numbers[0] into y and leaves x and z as they were.
  for (int i = 0; i < target.channelCount; ++i) Channel(value, target.firstChannel + i) = numbers[i];
  return value;
}

template <class V>
void Store(V& field, const V& value) {
  if (!(field == value)) field = value;
}

// The name must match exactly, and the first match wins, so a second component of the same class
// on the object is not reached.
Component* FindByClassName(const GameObject& object, const std::string& className) {
  for (const auto& c : object.components())
    if (className == c->TypeName()) return c.get();
  return nullptr;
}
}  // namespace

std::optional<TrackBinding> TrackBinding::Bind(const AnimationTrack& track, GameObject& root, std::string& problem) {
  const TrackTarget& target = track.target;
  GameObject* object = target.path.empty() ? &root : root.FindChild(target.path);
  if (!object) {
    problem = "no child \"" + target.path + "\"";
    return std::nullopt;
  }
  // Transform and active tracks work through the object itself, so they carry neither component
  // nor field.
  if (target.property != TrackProperty::Field) return TrackBinding(track, *object, nullptr, nullptr);
  Component* component = FindByClassName(*object, target.className);
  if (!component) {
    problem = "no " + target.className + " on \"" + object->Path() + "\"";
    return std::nullopt;
  }
  FieldList fields;
  component->Reflect(fields);
  const FieldRef* field = fields.Find(target.fieldName);
  // The kind must match as well as the name, because ApplyField casts the untyped pointer by
  // fieldKind; a mismatch let through here would write one type over another.
  if (!field || field->kind != target.fieldKind) {
    problem = target.className + " has no " + FieldKindName(target.fieldKind) + " field \"" + target.fieldName + "\"";
    return std::nullopt;
  }
  return TrackBinding(track, *object, component, field->ptr);
}

void TrackBinding::Apply(float time) const {
  if (track_->target.property == TrackProperty::Field)
    ApplyField(time);
  else
    ApplyTransform(time);
}

void TrackBinding::ApplyTransform(float time) const {
  const TrackTarget& target = track_->target;
  Transform* t = object_->transform();
  switch (target.property) {
    case TrackProperty::LocalPosition: {
      // Starts from the current position, so channels the track does not drive keep their values
      // and separate tracks for x and y can be applied one after the other.
      Vector3 p = WithChannels(t->localPosition(), target, track_->SampleNumbers(time));
      if (!(p == t->localPosition())) t->SetLocalPosition(p);
      break;
    }
    case TrackProperty::LocalScale: {
      Vector3 s = WithChannels(t->localScale(), target, track_->SampleNumbers(time));
      if (!(s == t->localScale())) t->SetLocalScale(s);
      break;
    }
    case TrackProperty::LocalRotation: {
      float degrees = track_->SampleNumbers(time)[0];
      if (degrees != t->localRotation()) t->SetLocalRotation(degrees);
      break;
    }
    case TrackProperty::Active: {
      // Compared with the object's own flag, not with a state that depends on its parents.
      bool active = track_->SampleFlag(time);
      if (active != object_->activeSelf()) object_->SetActive(active);
      break;
    }
    case TrackProperty::Field: break;
  }
}

void TrackBinding::ApplyField(float time) const {
  const TrackTarget& target = track_->target;
  switch (target.fieldKind) {
    case FieldKind::Float: Store(*static_cast<float*>(field_), track_->SampleNumbers(time)[0]); break;
    case FieldKind::Vector2: {
      auto& v = *static_cast<Vector2*>(field_);
      Store(v, WithChannels(v, target, track_->SampleNumbers(time)));
      break;
    }
    case FieldKind::Vector3: {
      auto& v = *static_cast<Vector3*>(field_);
      Store(v, WithChannels(v, target, track_->SampleNumbers(time)));
      break;
    }
    case FieldKind::Color: {
      auto& c = *static_cast<Color*>(field_);
      Store(c, WithChannels(c, target, track_->SampleNumbers(time)));
      break;
    }
    case FieldKind::Bool: Store(*static_cast<bool*>(field_), track_->SampleFlag(time)); break;
    case FieldKind::Sprite: {
      auto& sprite = static_cast<SpriteRef*>(field_)->name;
      const std::string& name = track_->SampleSprite(time);
      if (sprite != name) sprite = name;
      break;
    }
    default: break;
  }
}

}  // namespace lp
