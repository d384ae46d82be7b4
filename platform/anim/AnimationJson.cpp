/*
 * Turns parsed JSON values into plain C++ values or stops the load. Each typed reader checks the
 * value's kind before converting it, and a mismatch goes through Expected to Fail, where the
 * exception is thrown. The -Or readers use their fallback only for an absent member and leave a
 * present one to the strict reader. No state is kept between calls.
 */
#include "platform/anim/AnimationJson.h"


#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace lp {

using json = nlohmann::json;

void AnimationJson::Fail(const std::string& where, const std::string& problem) {
  throw LoadError(where + ": " + problem);
}

void AnimationJson::Expected(const std::string& where, const std::string& expected, const json& got) {
  Fail(where, "expected " + expected + ", got " + got.dump());
}

void AnimationJson::RequireObject(const json& value, const std::string& where,
                                  std::initializer_list<const char*> allowed) {
  if (!value.is_object()) Expected(where, "an object", value);
  for (const auto& [key, _] : value.items()) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (known) continue;
    std::string list;
    // The separator is left out while the list is empty, so names a and b give "a, b".
    for (const char* name : allowed) list += std::string(list.empty() ? "" : ", ") + name;
    Fail(where, "unknown key \"" + key + "\" (known: " + list + ")");
  }
}

float AnimationJson::Number(const json& value, const std::string& where) {
  if (!value.is_number()) Expected(where, "a number", value);
  // The range check has to come before get<float>(), which narrows without complaint.
  if (!JsonFile::IsFloat(value)) Expected(where, "a number within a float's range", value);
  return value.get<float>();
}

bool AnimationJson::Flag(const json& value, const std::string& where) {
  if (!value.is_boolean()) Expected(where, "true or false", value);
  return value.get<bool>();
}

std::string AnimationJson::Text(const json& value, const std::string& where) {
  if (!value.is_string()) Expected(where, "a string", value);
  return value.get<std::string>();
}

// A member that is present but null is not absent: it goes to Number and fails there. On a value
// that is not an object, find() gives end() as well, so RequireObject must come first for that
// mistake to be reported.
float AnimationJson::NumberOr(const json& object, const char* key, float fallback, const std::string& where) {
  auto it = object.find(key);
  return it == object.end() ? fallback : Number(*it, where + ", " + key);
}

bool AnimationJson::FlagOr(const json& object, const char* key, bool fallback, const std::string& where) {
  auto it = object.find(key);
  return it == object.end() ? fallback : Flag(*it, where + ", " + key);
}

std::string AnimationJson::TextOr(const json& object, const char* key, const std::string& fallback,
                                  const std::string& where) {
  auto it = object.find(key);
  return it == object.end() ? fallback : Text(*it, where + ", " + key);
}

}  // namespace lp
