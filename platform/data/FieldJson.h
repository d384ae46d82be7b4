#pragma once
// Field values to and from JSON, as documented in docs/data-formats.md.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Field.h"

namespace lp {

class FieldJson {
 public:
  // Resolves an object reference written in data ("Path/To/Obj", "./Child", a map
  // object id, {"prefab": NAME}); null result with an error message when it cannot.
  using ReferenceResolver = std::function<void(const FieldRef& field, const nlohmann::json& value)>;

  // Sets `field` from `value`. Plain kinds are set at once; references are handed to
  // `references`. Throws LoadError with `where` ("scenes/1.json: object 'Hero',
  // PlayerController.maxMoveSpeed") and what was expected.
  static void Apply(const FieldRef& field, const nlohmann::json& value, const std::string& where,
                    const ReferenceResolver& references);
  // The value as it would be written in data (references as object paths).
  static nlohmann::json Dump(const FieldRef& field);
  static Color ParseColor(const nlohmann::json& value, const std::string& where);
};

}  // namespace lp
