/*
 * Reads single values out of Tiled JSON and refuses a wrong kind or range with a LoadError. The
 * reads with a fallback look the key up through Member and treat a null pointer as a missing key,
 * while Int makes the same pointer an error. Gid is handed the value itself, since tile ids also
 * stand in plain lists.
 */
#include "platform/data/TiledValues.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace lp {

using nlohmann::json;

namespace {

// An owner that is no JSON object counts as one without the key, so callers get their fallback
// from it.
const json* Member(const json& owner, const char* key) {
  if (!owner.is_object()) return nullptr;
  auto it = owner.find(key);
  return it == owner.end() ? nullptr : &*it;
}

// A value as written, cut short: a whole list in a message helps nobody.
std::string Shown(const json& value) {
  std::string text = value.dump();
  // A text of 61 characters keeps its first 57 and gains three dots, making 60.
  return text.size() <= 60 ? text : text.substr(0, 57) + "...";
}

[[noreturn]] void Fail(const std::string& where, const char* key, const std::string& expected) {
  throw LoadError(where + ": \"" + key + "\" must be " + expected);
}

}  // namespace

std::string TiledValues::String(const json& owner, const char* key, const std::string& fallback,
                                const std::string& where) {
  const json* value = Member(owner, key);
  if (!value) return fallback;
  if (!value->is_string()) Fail(where, key, "a string");
  return value->get<std::string>();
}

bool TiledValues::Bool(const json& owner, const char* key, bool fallback, const std::string& where) {
  const json* value = Member(owner, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(where, key, "true or false");
  return value->get<bool>();
}

double TiledValues::Number(const json& owner, const char* key, double fallback, const std::string& where,
                           double limit) {
  const json* value = Member(owner, key);
  if (!value) return fallback;
  if (!value->is_number()) Fail(where, key, "a number");
  double number = value->get<double>();
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // too.
  if (!(std::abs(number) <= limit)) Fail(where, key, "a number within ±" + json(limit).dump());
  return number;
}

int TiledValues::Int(const json& owner, const char* key, int lowest, int highest, const std::string& where) {
  const json* value = Member(owner, key);
  const std::string expected = "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
  if (!value) throw LoadError(where + ": expected an integer \"" + std::string(key) + "\" (" + expected + ")");
  if (!JsonFile::IsWholeNumberWithin(*value, lowest, highest)) Fail(where, key, expected + ", not " + Shown(*value));
  // The range check comes first, so neither conversion can lose digits.
  return static_cast<int>(value->get<int64_t>());
}

uint32_t TiledValues::Gid(const json& value, const std::string& where) {
  if (!JsonFile::IsWholeNumberWithin(value, 0, UINT32_MAX))
    throw LoadError(where + ": a tile id must be a whole number from 0 to " + std::to_string(UINT32_MAX) + ", not " +
                    Shown(value));
  // The range spans all 32 bits because flags in the top bits make ids far larger than any tile
  // count.
  return static_cast<uint32_t>(value.get<uint64_t>());
}

}  // namespace lp
