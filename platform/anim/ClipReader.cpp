/*
 * Checks the JSON of a clip and builds the clip from it: first the tracks, then the events, and
 * last the length, which depends on both. For a track the target is worked out first, since the
 * kind and channel count found there decide what form its keys must have. The first key of an open
 * vector track in turn fixes that count for the keys after it. The `where` text grows on the way
 * down, so that an error names the file, the track or event and the key.
 */
#include "platform/anim/ClipReader.h"

#include <algorithm>
#include <sstream>

#include "platform/anim/AnimationJson.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonFile.h"

namespace lp {

using json = nlohmann::json;

namespace {
// A channel suffix such as "y" or "a": its index among the kind's channels, or -1.
int ChannelIndex(FieldKind kind, const std::string& letter) {
  // Every kind but Color and Vector2 gets the three axis letters, even a float, so ReadFieldTarget
  // has to check for itself that the kind has channels. "z" gives 2 for a Vector3 and -1 for a
  // Vector2.
  const std::string letters = kind == FieldKind::Color ? "rgba" : kind == FieldKind::Vector2 ? "xy" : "xyz";
  if (letter.size() != 1) return -1;
  size_t at = letters.find(letter[0]);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Splits "color.a" into "color" and "a"; the channel is empty when there is none.
std::pair<std::string, std::string> SplitChannel(const std::string& name) {
  // Splits at the first dot only: "color.a.b" leaves the channel "a.b", which ChannelIndex refuses
  // for not being a single letter.
  size_t dot = name.find('.');
  if (dot == std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// An event names a method but no class, so one registered class that has the method is enough
// here. The argument is not compared with what the method takes.
bool MethodIsRegistered(const std::string& method) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const std::string& className : registry.Names())
    if (registry.Find(className)->FindMethod(method)) return true;
  return false;
}

MethodArg ReadArgument(const json& value, const std::string& where) {
  if (value.is_null()) return std::monostate{};
  // Has to come before the general number test, which would take whole numbers too: 3 becomes an
  // int, 2.5 goes on to the next line, and so does a whole number outside the 32-bit range.
  if (JsonFile::IsWholeNumberWithin(value, INT32_MIN, INT32_MAX)) return value.get<int>();
  if (value.is_number()) return AnimationJson::Number(value, where);
  if (value.is_string()) return value.get<std::string>();
  // Expected throws, which is why no return follows.
  AnimationJson::Expected(where, "an int, float or string argument", value);
}

std::string Seconds(float value) {
  std::ostringstream text;
  text << value << " s";
  return text.str();
}

// A whole transform vector takes keys of 2 numbers (x, y; z is left alone) or 3.
constexpr int kTwoOrThreeChannels = 0;
}  // namespace

AnimationClip ClipReader::Read(const json& data, const std::string& name, const std::string& file) {
  AnimationJson::RequireObject(data, file, {"length", "loop", "tracks", "events"});
  AnimationClip clip;
  clip.name = name;
  clip.file = file;
  clip.loop = AnimationJson::FlagOr(data, "loop", false, file);
  // A missing list counts as an empty one. The conditional yields a temporary, which the reference
  // keeps alive until Read returns.
  const json& tracks = data.contains("tracks") ? data["tracks"] : json::array();
  if (!tracks.is_array()) AnimationJson::Expected(file + ", tracks", "a list of tracks", tracks);
  for (size_t i = 0; i < tracks.size(); ++i)
    clip.tracks.push_back(ReadTrack(tracks[i], file + ": track " + std::to_string(i + 1)));
  const json& events = data.contains("events") ? data["events"] : json::array();
  if (!events.is_array()) AnimationJson::Expected(file + ", events", "a list of events", events);
  for (size_t i = 0; i < events.size(); ++i)
    clip.events.push_back(ReadEvent(events[i], file + ": event " + std::to_string(i + 1)));
  // ClipPlayhead walks the events in list order and reports them as it meets them, so they must be
  // sorted by time. The sort is stable to keep file order among equals: A at 0.5, B at 0.2 and C
  // at 0.5 become B, A, C.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Must follow both loops, as it looks for the latest time among all tracks and events.
  SettleLength(clip, data);
  return clip;
}

void ClipReader::SettleLength(AnimationClip& clip, const json& data) {
  float latest = 0;
  // back() exists and is the track's latest key, because ReadKeys refuses an empty list and keys
  // out of time order.
  for (const AnimationTrack& t : clip.tracks) latest = std::max(latest, t.keys.back().time);
  for (const AnimationEvent& e : clip.events) latest = std::max(latest, e.time);
  // With the last key at 0.8 and an event at 1.2 the default length is 1.2. A given length of 2 is
  // kept and leaves time after the last key, while a given length of 1 fails below.
  clip.length = AnimationJson::NumberOr(data, "length", latest, clip.file);
  if (clip.length < 0) AnimationJson::Fail(clip.file, "length must not be negative");
  if (latest > clip.length)
    AnimationJson::Fail(clip.file, "a key or event at " + Seconds(latest) + " lies beyond the length " +
                                       Seconds(clip.length));
  // A loop of length 0 has no pass to repeat, and ClipPlayhead would play it as a clip that does
  // not loop. Without looping, length 0 is allowed: all keys and events then lie at time 0.
  if (clip.loop && clip.length <= 0) AnimationJson::Fail(clip.file, "a looping clip needs a length above 0");
}

AnimationTrack ClipReader::ReadTrack(const json& data, const std::string& where) {
  AnimationJson::RequireObject(data, where, {"path", "property", "component", "field", "keys", "stepped"});
  AnimationTrack track;
  bool byProperty = data.contains("property");
  // The two sides are equal when both names are given or neither is, and either case is refused.
  if (byProperty == data.contains("component"))
    AnimationJson::Fail(where, "give either \"property\" (a transform property or \"active\") or "
                               "\"component\" and \"field\"");
  if (byProperty) {
    track.target = ReadTransformTarget(AnimationJson::Text(data["property"], where + ", property"), where);
  } else {
    if (!data.contains("field")) AnimationJson::Fail(where, "a component track needs a \"field\"");
    track.target = ReadFieldTarget(AnimationJson::Text(data["component"], where + ", component"),
                                   AnimationJson::Text(data["field"], where + ", field"), where);
  }
  // Set only now because each branch above assigns a whole new target, which would overwrite the
  // path.
  track.target.path = AnimationJson::TextOr(data, "path", "", where);
  // From here on the track's value kind steers ReadKeyValue: "active" and bool fields take true or
  // false, sprite fields take text, and the rest take numbers. It must be set before ReadKeys
  // runs.
  bool flag = track.target.property == TrackProperty::Active || track.target.fieldKind == FieldKind::Bool;
  bool sprite = track.target.property == TrackProperty::Field && track.target.fieldKind == FieldKind::Sprite;
  track.value = flag ? TrackValue::Flag : sprite ? TrackValue::Sprite : TrackValue::Numbers;
  track.stepped = AnimationJson::FlagOr(data, "stepped", false, where);
  std::string described = where + " (" + track.target.Describe() + ")";
  if (!data.contains("keys")) AnimationJson::Fail(described, "a track needs \"keys\"");
  ReadKeys(data["keys"], track, described);
  return track;
}

TrackTarget ClipReader::ReadTransformTarget(const std::string& property, const std::string& where) {
  TrackTarget target;
  // "active" and "localRotation" are compared whole, before the name is split, so a suffix such as
  // "localRotation.z" matches neither and ends in the unknown property error.
  if (property == "active") {
    target.property = TrackProperty::Active;
    return target;
  }
  if (property == "localRotation") {
    target.property = TrackProperty::LocalRotation;
    return target;
  }
  auto [base, channel] = SplitChannel(property);
  if (base != "localPosition" && base != "localScale")
    AnimationJson::Fail(where, "unknown property \"" + property +
                                   "\" (known: localPosition, localScale, each also with .x .y .z, localRotation, active)");
  target.property = base == "localPosition" ? TrackProperty::LocalPosition : TrackProperty::LocalScale;
  // Left open here; ReadVectorKey replaces it with 2 or 3 at the first key.
  target.channelCount = kTwoOrThreeChannels;
  // "localPosition.y" gives first channel 1 and a count of 1, so its keys are plain numbers
  // instead of lists.
  if (!channel.empty()) {
    target.firstChannel = ChannelIndex(FieldKind::Vector3, channel);
    if (target.firstChannel < 0) AnimationJson::Fail(where, "unknown axis \"" + channel + "\" of " + base);
    target.channelCount = 1;
  }
  return target;
}

TrackTarget ClipReader::ReadFieldTarget(const std::string& className, const std::string& field, const std::string& where) {
  const ComponentClass* cls = ComponentRegistry::Instance().Find(className);
  if (!cls) AnimationJson::Fail(where, "unknown component class \"" + className + "\"");
  TrackTarget target;
  target.property = TrackProperty::Field;
  target.className = className;
  auto [fieldName, channel] = SplitChannel(field);
  target.fieldName = fieldName;
  // The fields of a class are known only through Reflect, so a temporary component is created just
  // to list them. Create and Reflect therefore have to work on a component that has not been put
  // on any object by this code.
  auto probe = cls->Create();
  FieldList fields;
  probe->Reflect(fields);
  const FieldRef* found = fields.Find(fieldName);
  if (!found) AnimationJson::Fail(where, className + " has no field \"" + fieldName + "\"");
  target.fieldKind = found->kind;
  // Sets the count for a track on the whole field; a channel suffix narrows it to 1 further down.
  // A kind that tracks cannot key is refused here, before any key is read.
  switch (found->kind) {
    case FieldKind::Float: case FieldKind::Bool: case FieldKind::Sprite: target.channelCount = 1; break;
    case FieldKind::Vector2: target.channelCount = 2; break;
    case FieldKind::Vector3: target.channelCount = kTwoOrThreeChannels; break;
    case FieldKind::Color: target.channelCount = 4; break;
    default:
      AnimationJson::Fail(where, className + "." + fieldName + " is a " + FieldKindName(found->kind) +
                                     " field; tracks key float, 2D/3D vector, colour, bool and sprite fields");
  }
  if (channel.empty()) return target;
  target.firstChannel = ChannelIndex(found->kind, channel);
  // The index alone does not tell: for a float field "x" yields 0, as if it were an axis, so the
  // kind is tested as well.
  bool channelled = found->kind == FieldKind::Vector2 || found->kind == FieldKind::Vector3 || found->kind == FieldKind::Color;
  if (!channelled || target.firstChannel < 0)
    AnimationJson::Fail(where, className + "." + fieldName + " has no channel \"" + channel + "\"");
  // For "color.a" this leaves first channel 3 and count 1, and ReadKeyValue then expects a number
  // and not a colour.
  target.channelCount = 1;
  return target;
}

void ClipReader::ReadKeys(const json& keys, AnimationTrack& track, const std::string& where) {
  if (!keys.is_array() || keys.empty()) AnimationJson::Expected(where + ", keys", "a list of [time, value] keys", keys);
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + ", key " + std::to_string(i + 1);
    const json& k = keys[i];
    if (!k.is_array() || k.size() != 2) AnimationJson::Expected(at, "a key [time, value]", k);
    TrackKey key;
    key.time = AnimationJson::Number(k[0], at + ", time");
    if (key.time < 0) AnimationJson::Fail(at, "time must not be negative");
    // Equal times pass, earlier ones do not: 0, 0.5, 0.5 is accepted, 0.5 followed by 0.4 is not.
    // The first key has no predecessor and may lie at any time from 0 on.
    if (!track.keys.empty() && key.time < track.keys.back().time)
      AnimationJson::Fail(at, "keys must be in time order");
    ReadKeyValue(k[1], track, key, at);
    track.keys.push_back(std::move(key));
  }
}

// Reads one key value in the form the track calls for. The order of the cases matters: a whole
// colour is recognised by its count of 4, so a single colour channel falls through to the plain
// number, and what is left at the end is a vector.
void ClipReader::ReadKeyValue(const json& value, AnimationTrack& track, TrackKey& key, const std::string& where) {
  TrackTarget& target = track.target;
  if (track.value == TrackValue::Flag) {
    key.numbers[0] = AnimationJson::Flag(value, where) ? 1.f : 0.f;
  } else if (track.value == TrackValue::Sprite) {
    // Only the sprite's name is stored; no picture is looked up while reading.
    key.sprite = AnimationJson::Text(value, where);
  } else if (target.fieldKind == FieldKind::Color && target.channelCount == 4) {
    Color c = FieldJson::ParseColor(value, where);
    key.numbers = {c.r, c.g, c.b, c.a};
  } else if (target.channelCount == 1) {
    key.numbers[0] = AnimationJson::Number(value, where);
  } else {
    ReadVectorKey(value, target, key, where);
  }
}

void ClipReader::ReadVectorKey(const json& value, TrackTarget& target, TrackKey& key, const std::string& where) {
  // True only for the first key of a position, scale or Vector3 track. If that key is [1, 2], the
  // count becomes 2 and a later [1, 2, 3] is refused; a Vector2 track starts with 2 and is never
  // open.
  bool open = target.channelCount == kTwoOrThreeChannels;
  // Anything but a list counts as size 0, which fits no shape and so reaches the error below.
  size_t size = value.is_array() ? value.size() : 0;
  bool fits = open ? size == 2 || size == 3 : size == static_cast<size_t>(target.channelCount);
  if (!fits) {
    const char* shape = open ? "[x, y] or [x, y, z]" : target.channelCount == 3 ? "[x, y, z]" : "[x, y]";
    AnimationJson::Expected(where, std::string("a vector ") + shape, value);
  }
  for (size_t c = 0; c < size; ++c) key.numbers[c] = AnimationJson::Number(value[c], where);
  // The first key settles whether the track keys two axes or three.
  target.channelCount = static_cast<int>(size);
}

AnimationEvent ClipReader::ReadEvent(const json& data, const std::string& where) {
  AnimationJson::RequireObject(data, where, {"time", "method", "arg", "path"});
  if (!data.contains("time") || !data.contains("method")) AnimationJson::Fail(where, "an event needs \"time\" and \"method\"");
  AnimationEvent event;
  event.time = AnimationJson::Number(data["time"], where + ", time");
  // Time 0 is allowed: ClipPlayhead passes such an event on the first advance that moves the head
  // after a restart.
  if (event.time < 0) AnimationJson::Fail(where, "time must not be negative");
  event.method = AnimationJson::Text(data["method"], where + ", method");
  // From here on errors also name the method, which could not be done before it was read.
  std::string named = where + " (" + event.method + ")";
  if (!MethodIsRegistered(event.method))
    AnimationJson::Fail(named, "no component class registers a method \"" + event.method + "\"");
  if (data.contains("arg")) event.argument = ReadArgument(data["arg"], named + ", arg");
  if (data.contains("path")) event.path = AnimationJson::Text(data["path"], named + ", path");
  return event;
}

}  // namespace lp
