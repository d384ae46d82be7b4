/*
 * Samples a track's keys at a clip time and describes its target for messages. The three samplers
 * share one key search: numbers may blend towards the following key, while flags and sprites hold
 * the found key's value. The samplers index keys directly, so a track needs at least one key, and
 * the search needs them sorted by time.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace lp {

namespace {
const char* PropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::LocalPosition: return "localPosition";
    case TrackProperty::LocalScale: return "localScale";
    case TrackProperty::LocalRotation: return "localRotation";
    case TrackProperty::Active: return "active";
    // Describe names a field by its class and field name instead.
    case TrackProperty::Field: return "";
  }
  return "?";
}

char ChannelLetter(FieldKind kind, int channel) {
  if (kind == FieldKind::Color) return "rgba"[channel];
  // The clamp keeps the index on a letter: channel 3 would otherwise pick the string's terminator.
  return "xyz"[std::min(channel, 2)];
}
}  // namespace

std::string TrackTarget::Describe() const {
  std::string text = path.empty() ? std::string() : path + " ";
  bool vector = property == TrackProperty::LocalPosition || property == TrackProperty::LocalScale;
  if (property != TrackProperty::Field) {
    text += PropertyName(property);
    if (vector && channelCount == 1) text += std::string(".") + ChannelLetter(FieldKind::Vector3, firstChannel);
    return text;
  }
  text += className + "." + fieldName;
  bool channelled = fieldKind == FieldKind::Vector2 || fieldKind == FieldKind::Vector3 || fieldKind == FieldKind::Color;
  if (channelled && channelCount == 1) text += std::string(".") + ChannelLetter(fieldKind, firstChannel);
  return text;
}

size_t AnimationTrack::KeyAtOrBefore(float time) const {
  // upper_bound finds the first key later than `time`, and the one before it is wanted. With keys
  // at 0, 1, 1 and 2, time 1 finds index 3 and gives 2, so the later of two keys at the same time
  // wins.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const TrackKey& k) { return t < k.time; });
  return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

std::array<float, 4> AnimationTrack::SampleNumbers(float time) const {
  size_t i = KeyAtOrBefore(time);
  const TrackKey& from = keys[i];
  if (stepped || i + 1 == keys.size() || time <= from.time) return from.numbers;
  const TrackKey& to = keys[i + 1];
  float span = to.time - from.time;
  // With keys at 1 and 3, time 1.5 gives t = 0.25.
  float t = span > 0 ? (time - from.time) / span : 1.f;
  std::array<float, 4> out{};
  for (size_t c = 0; c < out.size(); ++c) out[c] = Lerp(from.numbers[c], to.numbers[c], t);
  return out;
}

bool AnimationTrack::SampleFlag(float time) const { return keys[KeyAtOrBefore(time)].numbers[0] != 0.f; }

const std::string& AnimationTrack::SampleSprite(float time) const { return keys[KeyAtOrBefore(time)].sprite; }

}  // namespace lp
