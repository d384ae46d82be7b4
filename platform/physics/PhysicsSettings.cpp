/*
 * Turns the JSON text of a physics file into gravity, a symmetric layer matrix and layer names,
 * and changes the same settings from code. Load finds and reads the file, then LoadFromText parses
 * it into a separate ParsedSettings and copies that into the current settings only after the whole
 * parse succeeded. A LoadError thrown anywhere in the parse ends there as false and a message.
 * Setters and loads raise the revision, which PhysicsScene compares before a step or query to
 * refilter its contacts.
 */
#include "platform/physics/PhysicsSettings.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/AssetPaths.h"
#include "platform/core/EngineContext.h"
#include "platform/core/FileHandle.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace lp {

namespace {

using Json = nlohmann::json;
using LayerNames = std::array<std::string, PhysicsSettings::kLayerCount>;

// Digits only, so "", "-1" and "+3" all fail. Length is not limited here: callers also check for
// at most two digits before std::stoi, which throws on a value too large for int.
bool IsNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

LayerNames ReadLayerNames(const Json& layers, const std::string& where) {
  if (!layers.is_object()) throw LoadError(where + ": 'layers' must map layer numbers to names");
  LayerNames names{};
  for (const auto& [key, value] : layers.items()) {
    // "07" is layer 7, while "007" is too long and becomes -1, which the range check below refuses
    // along with 32 to 99.
    int number = IsNumber(key) && key.size() <= 2 ? std::stoi(key) : -1;
    if (number < 0 || number >= PhysicsSettings::kLayerCount)
      throw LoadError(where + ": layers: '" + key + "' is not a layer number 0-31");
    if (!value.is_string() || value.get<std::string>().empty())
      throw LoadError(where + ": layers." + key + ": expected a non-empty name");
    std::string name = value.get<std::string>();
    // LayerOf accepts names and numbers alike, so a layer named "5" could be confused with layer
    // number 5.
    if (IsNumber(name)) throw LoadError(where + ": layers." + key + ": a name cannot be a number, got '" + name + "'");
    // Slots not filled yet are empty and cannot match, because an empty name was refused above.
    for (int other = 0; other < PhysicsSettings::kLayerCount; ++other)
      if (names[other] == name)
        throw LoadError(where + ": layers." + key + ": '" + name + "' already names layer " + std::to_string(other));
    names[number] = name;
  }
  return names;
}

// A layer named in the matrix: by a name from `names` or by its number.
int LayerOf(const std::string& text, const LayerNames& names, const std::string& where) {
  // Names are tried first, but none can be numeric, so a number is never shadowed. A layer without
  // a name can still be given as "12".
  for (int i = 0; i < PhysicsSettings::kLayerCount; ++i)
    if (!names[i].empty() && names[i] == text) return i;
  if (IsNumber(text) && text.size() <= 2 && std::stoi(text) < PhysicsSettings::kLayerCount) return std::stoi(text);
  throw LoadError(where + ": unknown layer '" + text + "'");
}

Vector2 ReadGravity(const Json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2 || !JsonFile::IsFloat(value[0]) || !JsonFile::IsFloat(value[1]))
    throw LoadError(where + ": gravity: expected a 2D vector [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

struct ParsedSettings {
  LayerNames names{};
  // Starts at zero, so once a file is loaded only the pairs it lists meet, unlike the AllMeet
  // default.
  std::array<uint32_t, PhysicsSettings::kLayerCount> meets{};
  // A file without gravity brings back the default instead of keeping a value set earlier.
  Vector2 gravity = PhysicsSettings::kDefaultGravity;
};

ParsedSettings Parse(const Json& root, const std::string& where) {
  if (!root.is_object()) throw LoadError(where + ": expected an object with 'layers' and 'meet'");
  for (const auto& [key, value] : root.items())
    if (key != "layers" && key != "meet" && key != "gravity")
      throw LoadError(where + ": unknown key '" + key + "' (expected layers, meet, gravity)");
  if (!root.contains("layers")) throw LoadError(where + ": 'layers' is missing");
  if (!root.contains("meet")) throw LoadError(where + ": 'meet' is missing");
  ParsedSettings parsed;
  // Read before the matrix, whose keys and entries are looked up in these names.
  parsed.names = ReadLayerNames(root["layers"], where);
  if (root.contains("gravity")) parsed.gravity = ReadGravity(root["gravity"], where);
  const Json& meet = root["meet"];
  if (!meet.is_object()) throw LoadError(where + ": 'meet' must map a layer to the list of layers it meets");
  for (const auto& [key, list] : meet.items()) {
    std::string at = where + ": meet." + key;
    int a = LayerOf(key, parsed.names, at);
    if (!list.is_array()) throw LoadError(at + ": expected a list of layer names");
    for (const Json& entry : list) {
      if (!entry.is_string() && !JsonFile::IsWholeNumberWithin(entry, 0, PhysicsSettings::kLayerCount - 1))
        throw LoadError(at + ": expected layer names, got " + entry.dump());
      // A whole number is turned into text so that one lookup serves both forms: 5 and "5" give
      // the same layer.
      int b = LayerOf(entry.is_string() ? entry.get<std::string>() : std::to_string(entry.get<int>()), parsed.names, at);
      // Both directions are set, so listing a pair on one side is enough and repeats do no harm: a
      // = 3, b = 5 sets bit 5 of meets[3] and bit 3 of meets[5].
      parsed.meets[a] |= 1u << b;
      parsed.meets[b] |= 1u << a;
    }
  }
  return parsed;
}

std::optional<std::string> FindFile(const std::string& path) {
  if (std::filesystem::is_regular_file(path)) return path;
  return AssetPaths::Resolve(path);
}

}  // namespace

PhysicsSettings& PhysicsSettings::Current() { return EngineContext::Current().Get<PhysicsSettings>(); }

std::array<uint32_t, PhysicsSettings::kLayerCount> PhysicsSettings::AllMeet() {
  std::array<uint32_t, kLayerCount> all;
  all.fill(0xFFFFFFFFu);
  return all;
}

void PhysicsSettings::SetGravity(Vector2 g) {
  gravity_ = g;
  ++revision_;
}

void PhysicsSettings::SetLayersMeet(int a, int b, bool meet) {
  // Bad layers are ignored without raising the revision; the check also keeps the shifts below 32
  // bits.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (meet) {
    meets_[a] |= 1u << b;
    meets_[b] |= 1u << a;
  } else {
    meets_[a] &= ~(1u << b);
    meets_[b] &= ~(1u << a);
  }
  ++revision_;
}

void PhysicsSettings::Reset() {
  gravity_ = kDefaultGravity;
  meets_ = AllMeet();
  // Raised rather than put back to 1, so that running scenes notice the reset. Layer names stay as
  // they are.
  ++revision_;
}

bool PhysicsSettings::LoadFromText(const std::string& text, const std::string& sourceName, std::string* error) {
  try {
    ParsedSettings parsed = Parse(JsonFile::Parse(text, sourceName), sourceName);
    PhysicsSettings& current = Current();
    current.gravity_ = parsed.gravity;
    current.meets_ = parsed.meets;
    ++current.revision_;
    Layers::SetNames(parsed.names);
    return true;
  } catch (const LoadError& e) {
    if (error) *error = e.what();
    return false;
  }
}

bool PhysicsSettings::Load(const std::string& path, std::string* error) {
  std::optional<std::string> file = FindFile(path);
  if (!file) {
    if (error) *error = path + ": no such file";
    return false;
  }
  std::string text, why;
  if (!FileHandle::ReadFile(*file, JsonFile::kMaxBytes, &text, &why)) {
    if (error) *error = *file + ": " + why;
    return false;
  }
  return LoadFromText(text, path, error);
}

}  // namespace lp
