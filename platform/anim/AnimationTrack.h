#pragma once
// One keyed property of a clip: what it drives (an object below the animator and a
// property of it) and its keys in clip time.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Field.h"

namespace lp {

// What a track writes on its target object.
enum class TrackProperty { LocalPosition, LocalScale, LocalRotation, Active, Field };

// How a track's keys are read: numbers that interpolate, an on/off flag or a sprite name.
enum class TrackValue { Numbers, Flag, Sprite };

struct TrackTarget {
  std::string path;  // from the animator's object; "" for the object itself
  TrackProperty property = TrackProperty::LocalPosition;
  std::string className;  // for Field: the component class, e.g. "SpriteRenderer"
  std::string fieldName;  // for Field: the field without its channel, e.g. "color"
  FieldKind fieldKind = FieldKind::Float;  // for Field
  int firstChannel = 0;   // x y z / r g b a, counted from 0
  int channelCount = 1;   // how many consecutive channels the keys carry (1 to 4)

  // "Body localPosition.y" or "SpriteRenderer.color.a", for messages.
  std::string Describe() const;
};

struct TrackKey {
  float time = 0;                    // seconds from the start of the clip
  std::array<float, 4> numbers{};    // Numbers: the channels; Flag: numbers[0] is 0 or 1
  std::string sprite;                // Sprite
};

class AnimationTrack {
 public:
  TrackTarget target;
  TrackValue value = TrackValue::Numbers;
  bool stepped = false;  // Numbers: hold each key until the next instead of blending
  std::vector<TrackKey> keys;  // at least one, times never decreasing

  // The channels at `time` seconds: the first key's before it, the last key's after it.
  std::array<float, 4> SampleNumbers(float time) const;
  bool SampleFlag(float time) const;
  const std::string& SampleSprite(float time) const;

 private:
  // Index of the last key at or before `time`, or 0 when `time` precedes every key.
  size_t KeyAtOrBefore(float time) const;
};

}  // namespace lp
