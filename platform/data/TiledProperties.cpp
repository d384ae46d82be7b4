/*
 * Converts Tiled's property lists into a plain JSON object keyed by name. Read walks the list and
 * passes each entry to ConvertValue, which goes by the declared type. Bool then looks up a flag in
 * such a converted object.
 */
#include "platform/data/TiledProperties.h"

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/TiledValues.h"

namespace lp {

namespace {
using nlohmann::json;

// Moves the alpha from the front to the end: "#80ff0000" becomes "#ff000080". Text of another
// length passes unchanged.
std::string TiledColorToData(const std::string& value) {
  // Tiled writes "#aarrggbb", or "#rrggbb" for an opaque colour.
  if (value.size() == 9 && value[0] == '#') return "#" + value.substr(3) + value.substr(1, 2);
  return value;
}

json ConvertValue(const json& property, const std::string& where) {
  std::string type = TiledValues::String(property, "type", "string", where);
  // A missing value reads as null; the reference keeps the temporary alive until the function
  // returns.
  const json& value = property.contains("value") ? property["value"] : json();
  if (type == "color") return value.is_string() ? json(TiledColorToData(value.get<std::string>())) : value;
  if (type == "object") {
    if (!JsonFile::IsWholeNumberWithin(value, 0, INT32_MAX)) throw LoadError(where + ": an object property needs an object id");
    return value.get<int>() == 0 ? json() : value;
  }
  if (type == "class") throw LoadError(where + ": class-typed properties are not supported; use plain properties");
  if (type == "string" && value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Only the first character decides, so "[1, 2]" becomes an array while text with a leading
    // space stays a string.
    if (!text.empty() && (text[0] == '[' || text[0] == '{')) {
      try {
        // Read like a data file, so that a value nested too deep is refused as well.
        return JsonFile::Parse(text, where);
      } catch (const LoadError&) {
        // Long text is cut to 57 characters plus "...", 60 in all.
        throw LoadError(where + ": the value " + (text.size() <= 60 ? text : text.substr(0, 57) + "...") +
                        " is not valid JSON");
      }
    }
  }
  return value;
}
}  // namespace

json TiledProperties::Read(const json& owner, const std::string& where) {
  json out = json::object();
  if (!owner.is_object() || !owner.contains("properties")) return out;
  const json& list = owner["properties"];
  if (!list.is_array()) throw LoadError(where + ": \"properties\" must be a list");
  for (const json& property : list) {
    if (!property.is_object() || !property.contains("name") || !property["name"].is_string())
      throw LoadError(where + ": a property without a name");
    std::string name = property["name"].get<std::string>();
    // If a name occurs twice, the later entry replaces the earlier one.
    out[name] = ConvertValue(property, where + ", property '" + name + "'");
  }
  return out;
}

// Only a real boolean counts: the string "true" gives the fallback.
bool TiledProperties::Bool(const json& properties, const std::string& name, bool fallback) {
  auto it = properties.find(name);
  return it != properties.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace lp
