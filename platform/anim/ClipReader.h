#pragma once
// Turns the JSON of a clip file into an AnimationClip, checking every track, key and
// event. The format is described in docs/animation.md.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClip.h"

namespace lp {

class ClipReader {
 public:
  // Component classes named by tracks and the methods named by events must already be
  // registered in the ComponentRegistry. Throws LoadError naming `file`, the track or
  // event and the key.
  static AnimationClip Read(const nlohmann::json& data, const std::string& name, const std::string& file);

 private:
  static AnimationTrack ReadTrack(const nlohmann::json& data, const std::string& where);
  static TrackTarget ReadTransformTarget(const std::string& property, const std::string& where);
  static TrackTarget ReadFieldTarget(const std::string& className, const std::string& field, const std::string& where);
  static void ReadKeys(const nlohmann::json& keys, AnimationTrack& track, const std::string& where);
  static void ReadKeyValue(const nlohmann::json& value, AnimationTrack& track, TrackKey& key, const std::string& where);
  static void ReadVectorKey(const nlohmann::json& value, TrackTarget& target, TrackKey& key, const std::string& where);
  static AnimationEvent ReadEvent(const nlohmann::json& data, const std::string& where);
  // The length given in the file, or by default the time of the latest key or event.
  static void SettleLength(AnimationClip& clip, const nlohmann::json& data);
};

}  // namespace lp
