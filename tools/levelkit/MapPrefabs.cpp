#include "tools/levelkit/MapPrefabs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"

namespace leapling::tools {

namespace {
using nlohmann::json;

// What the scene files make of prefabs: objects they instantiate, and templates named
// in component fields ({"prefab": NAME}).
struct PrefabUses {
  std::set<std::string> instantiated, templates;
  // Prefabs inside other prefabs are parts of them, not what a scene brings.
  bool countInstances = true;

  void FromNode(const json& node) {
    if (!node.is_object()) return;
    if (countInstances && node.contains("prefab") && node["prefab"].is_string())
      instantiated.insert(node["prefab"].get<std::string>());
    if (node.contains("components") && node["components"].is_array())
      for (const json& component : node["components"]) FromValue(component);
    if (node.contains("overrides") && node["overrides"].is_object())
      for (const auto& [path, child] : node["overrides"].items()) FromNode(child);
    for (const char* list : {"children", "objects"})
      if (node.contains(list) && node[list].is_array())
        for (const json& child : node[list]) FromNode(child);
  }
  void FromValue(const json& value) {
    if (value.is_object() && value.size() == 1 && value.contains("prefab") && value["prefab"].is_string())
      templates.insert(value["prefab"].get<std::string>());
    if (value.is_structured())
      for (const json& inner : value) FromValue(inner);
  }
};

// A float as its shortest exact text, so that 0.62 stays 0.62 and not 0.6200000047683716.
json Tidy(const json& value) {
  if (value.is_number_float()) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value.get<double>())).ptr;
    return json::parse(std::string(text, end));
  }
  if (value.is_array()) {
    json out = json::array();
    for (const json& v : value) out.push_back(Tidy(v));
    return out;
  }
  return value;
}

// Tiled's type and value for a field, or none for what a map cannot set.
bool ToTiled(const lp::FieldRef& field, std::string* type, json* value) {
  using K = lp::FieldKind;
  switch (field.kind) {
    case K::Bool: *type = "bool"; break;
    case K::Int: *type = "int"; break;
    case K::Float: *type = "float"; break;
    case K::Color: {
      const lp::Color& c = field.As<lp::Color>();
      char text[10];
      auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
      std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.a), byte(c.r), byte(c.g), byte(c.b));
      *type = "color";
      *value = text;
      return true;
    }
    case K::ObjectRef:
      // Wiring inside the prefab (its own markers, templates) is not the map's to change.
      if (field.As<lp::GameObject*>()) return false;
      *type = "object";
      *value = 0;
      return true;
    case K::ComponentRef:
      if (field.component->get()) return false;
      *type = "object";
      *value = 0;
      return true;
    case K::Call: return false;
    case K::Array:
      if (field.array->elementKind == K::ObjectRef || field.array->elementKind == K::ComponentRef ||
          field.array->elementKind == K::Call)
        return false;
      [[fallthrough]];
    case K::Vector2:
    case K::Vector3:
    case K::LayerMask:
      // The map loader reads a string that starts with '[' as JSON.
      *type = "string";
      *value = Tidy(lp::FieldJson::Dump(field)).dump();
      return true;
    default: *type = "string"; break;
  }
  *value = Tidy(lp::FieldJson::Dump(field));
  return true;
}

void Collect(const lp::GameObject& object, const std::string& path, std::set<std::string>& plainNames,
             std::vector<MapPrefabs::Property>& out) {
  std::set<std::string> typesSeen;
  for (const auto& component : object.components()) {
    std::string type = component->TypeName();
    bool firstOfType = typesSeen.insert(type).second;
    lp::FieldList fields;
    component->Reflect(fields);
    for (const auto& entry : fields.entries) {
      MapPrefabs::Property property;
      if (!ToTiled(entry.field, &property.type, &property.value)) continue;
      // A plain name reaches the first component that has the field, depth first, as the
      // map loader looks for it; any other is written with its component (and path).
      if (plainNames.insert(entry.name).second) property.name = entry.name;
      else if (firstOfType) property.name = (path.empty() ? "" : path + "/") + type + "." + entry.name;
      else continue;  // a second component of one class on one object cannot be named
      out.push_back(std::move(property));
    }
  }
  for (const auto& child : object.children())
    Collect(*child, path.empty() ? child->name : path + "/" + child->name, plainNames, out);
}
}  // namespace

std::vector<std::string> MapPrefabs::Placeable(const std::filesystem::path& scenesDir) {
  PrefabUses uses;
  std::vector<std::string> prefabs;
  for (const auto& entry : std::filesystem::directory_iterator(scenesDir)) {
    if (entry.path().extension() != ".json") continue;
    json scene = lp::JsonFile::Read(entry.path().string());
    if (scene.contains("objects")) uses.FromNode(scene);
  }
  uses.countInstances = false;
  for (const auto& entry : std::filesystem::directory_iterator(scenesDir / "prefabs")) {
    if (entry.path().extension() != ".json") continue;
    uses.FromNode(lp::JsonFile::Read(entry.path().string()));
    prefabs.push_back(entry.path().stem().string());
  }
  std::erase_if(prefabs, [&](const std::string& name) {
    return uses.instantiated.count(name) || uses.templates.count(name);
  });
  std::sort(prefabs.begin(), prefabs.end());
  return prefabs;
}

std::vector<MapPrefabs::Property> MapPrefabs::Properties(const std::string& prefab) {
  std::vector<Property> out;
  std::set<std::string> plainNames;
  Collect(lp::PrefabLibrary::Get(prefab), "", plainNames, out);
  return out;
}

}  // namespace leapling::tools
