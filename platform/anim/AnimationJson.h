#pragma once
// Checked reading of the JSON values in clip and controller files. Every failure throws
// LoadError with `where` (the file and the place in it) and what was expected.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace lp {

class AnimationJson {
 public:
  [[noreturn]] static void Fail(const std::string& where, const std::string& problem);
  [[noreturn]] static void Expected(const std::string& where, const std::string& expected, const nlohmann::json& got);

  // `value` must be an object whose keys are all among `allowed` (a misspelt key is an
  // error, not a silent default).
  static void RequireObject(const nlohmann::json& value, const std::string& where,
                            std::initializer_list<const char*> allowed);
  static float Number(const nlohmann::json& value, const std::string& where);
  static bool Flag(const nlohmann::json& value, const std::string& where);
  static std::string Text(const nlohmann::json& value, const std::string& where);
  // The member `key` of `object` when present, else `fallback`.
  static float NumberOr(const nlohmann::json& object, const char* key, float fallback, const std::string& where);
  static bool FlagOr(const nlohmann::json& object, const char* key, bool fallback, const std::string& where);
  static std::string TextOr(const nlohmann::json& object, const char* key, const std::string& fallback,
                            const std::string& where);
};

}  // namespace lp
