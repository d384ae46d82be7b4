/*
 * Writes a map's properties into component fields of the scene the map is built into. A key is
 * looked up among the map's declared targets first, which may also translate its value, and
 * otherwise read as Type.field; a key that is neither throws LoadError. Properties are applied one
 * at a time, so those before a failing one have already been set.
 */
#include "platform/data/MapProperties.h"

#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"

namespace lp {

namespace {
using nlohmann::json;

Component& ShellComponent(SceneBuilder& builder, const std::string& type, const std::string& where) {
  Component* c = builder.FindComponentOfType(type);
  if (!c) throw LoadError(where + ": the scene the map is built into has no " + type);
  return *c;
}

// Wraps the value as a one-field object so that it takes the builder's ordinary field path.
void SetField(SceneBuilder& builder, const std::string& type, const std::string& field, const json& value,
              const std::string& where) {
  Component& c = ShellComponent(builder, type, where);
  // A bad value is the map's fault, not the shell's, also when a reference resolves later.
  SceneBuilder::BlameScope blame(builder, where, c.gameObject()->Path());
  builder.ApplyFields(c, json{{field, value}}, c.gameObject()->Path());
}

// Without a table the value passes unchanged. With one, only a listed string is accepted: if "low"
// maps to 1, writing 1 itself is refused.
json Translated(const TiledMap::PropertyTarget& target, const json& value, const std::string& where) {
  if (target.values.empty()) return value;
  for (const auto& [written, meant] : target.values)
    if (value.is_string() && value.get<std::string>() == written) return meant;
  std::string known;
  for (const auto& entry : target.values) known += " " + entry.first;
  throw LoadError(where + ": unknown value " + value.dump() + " (one of:" + known + ")");
}

std::string KnownNames(const std::vector<TiledMap::PropertyTarget>& targets) {
  std::string names;
  for (const auto& t : targets) names += t.property + ", ";
  return names + "or Type.field";
}
}  // namespace

void MapProperties::Apply(SceneBuilder& builder, const json& properties,
                          const std::vector<TiledMap::PropertyTarget>& targets, const std::string& mapName) {
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    const std::string& key = it.key();
    std::string where = mapName + ": map property '" + key + "'";
    const TiledMap::PropertyTarget* target = nullptr;
    for (const auto& t : targets)
      if (t.property == key) target = &t;
    // Splits at the first dot, so any later dots stay in the field name. A declared target wins
    // even if its name has a dot.
    size_t dot = key.find('.');
    if (target)
      SetField(builder, target->component, target->field, Translated(*target, it.value(), where), where);
    else if (dot != std::string::npos)
      SetField(builder, key.substr(0, dot), key.substr(dot + 1), it.value(), where);
    else
      throw LoadError(where + ": not a setting of this map (" + KnownNames(targets) + ")");
  }
}

}  // namespace lp
