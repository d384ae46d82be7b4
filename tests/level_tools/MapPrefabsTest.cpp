// What the Tiled project offers designers: which prefabs, and properties that the map
// loader takes as written and that leave a prefab as it is when kept at their defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/level/LevelMapLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/FieldJson.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"
#include "support/GameProcess.h"
#include "support/TemporaryFolder.h"
#include "tools/levelkit/MapPrefabs.h"

namespace leapling::tools {
namespace {

using nlohmann::json;

// Whether two dumped field values agree, colours to the 1/255 Tiled writes them in.
bool Same(const json& a, const json& b) {
  // Half a step of 1/255 is the most that rounding to a whole step can move a value: 0.25 becomes
  // 64/255, about 0.251, which is off by 0.001 and still agrees. The tolerance holds for all
  // numbers, not only colours.
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= 0.5 / 255;
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
  // Text, booleans, objects and arrays of different lengths end here and must match exactly.
  return a == b;
}

// Every field of every component below `object`, as "path:Type.field" -> value.
void DumpFields(const lp::GameObject& object, const std::string& path, std::map<std::string, json>& out) {
  for (const auto& component : object.components()) {
    lp::FieldList fields;
    component->Reflect(fields);
    // References, calls and arrays are passed over, so two copies of a prefab are compared by
    // their plain values.
    for (const auto& entry : fields.entries)
      if (entry.field.kind != lp::FieldKind::ObjectRef && entry.field.kind != lp::FieldKind::ComponentRef &&
          entry.field.kind != lp::FieldKind::Call && entry.field.kind != lp::FieldKind::Array)
        out[path + ":" + component->TypeName() + "." + entry.name] = lp::FieldJson::Dump(entry.field);
  }
  for (const auto& child : object.children()) DumpFields(*child, path + "/" + child->name, out);
}

TEST(MapPrefabsTest, EveryOfferedPropertyAtItsDefaultLoadsAndLeavesThePrefabAsItIs) {
  testing::GameProcess process;
  std::vector<std::string> prefabs = MapPrefabs::Placeable(std::string(LEAPLING_SOURCE_DIR) + "/scenes");
  // Without any prefab the loop would check nothing and the test would pass.
  ASSERT_FALSE(prefabs.empty());
  for (const std::string& prefab : prefabs) {
    json properties = json::array();
    for (const MapPrefabs::Property& p : MapPrefabs::Properties(prefab))
      properties.push_back({{"name", p.name}, {"type", p.type}, {"value", p.value}});
    // The hero must offer something to set, or empty property lists would make the comparison
    // below pass for nothing.
    ASSERT_FALSE(prefab == "Hero" && properties.empty());
    json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"width", 4}, {"height", 4}, {"tilewidth", 64},
                {"tileheight", 64}, {"tilesets", json::array()},
                {"layers", {{{"type", "objectgroup"}, {"name", "Objects"},
                             {"objects", {{{"id", 1}, {"name", "Placed"}, {"type", prefab}, {"point", true},
                                           {"x", 64}, {"y", 128}, {"properties", properties}}}}}}}};
    std::string path = process.dataFolder() / (prefab + ".tmj");
    lp::testing::TemporaryFolder::WriteFile(path, map.dump());
    lp::SceneBuilder builder("probe");
    lp::TiledMap::Options options = LevelMapLoader::Options();
    // The probe map has no properties of its own, so those the game's loader is set up for are
    // taken out.
    options.mapProperties.clear();
    std::vector<std::unique_ptr<lp::GameObject>> roots;
    try {
      lp::TiledMap::Build(builder, path, options);
      roots = builder.FinishTemplate();
    } catch (const lp::LoadError& e) {
      // Reports the prefab and goes on, so one that does not load does not hide the others.
      ADD_FAILURE() << prefab << ": " << e.what();
      continue;
    }
    std::map<std::string, json> placed, own;
    // Both dumps start from an empty path, so the placed object's own name, "Placed", does not get
    // into the keys.
    DumpFields(*roots.front(), "", placed);
    DumpFields(lp::PrefabLibrary::Get(prefab), "", own);
    // The loop below goes only through the prefab's own fields, so an extra one on the placed
    // object shows only here. This has to come first, because placed[field] adds a missing key and
    // would change the count.
    EXPECT_EQ(placed.size(), own.size()) << prefab << ": a property added a component or lost one";
    for (const auto& [field, value] : own)
      EXPECT_TRUE(Same(placed[field], value)) << prefab << " " << field << ": " << placed[field] << " vs " << value;
  }
}

TEST(MapPrefabsTest, APrefabIsOfferedUnlessTheScenesBringItOrDataNamesItAsATemplate) {
  lp::testing::TemporaryFolder folder;
  // Manager stands at the top of a scene and Button inside another object; both must be left out,
  // so the search has to go down into children.
  folder.Write("scenes/Menu.json", R"({"objects": [{"name": "M", "prefab": "Manager"},
      {"name": "Holder", "children": [{"name": "Deep", "prefab": "Button"}]}]})");
  folder.Write("scenes/prefabs/Manager.json", R"({"name": "Manager"})");
  folder.Write("scenes/prefabs/Button.json", R"({"name": "Button"})");
  // Box names two prefabs in different ways: Item as a value in a component, which makes it a
  // template and leaves it out, and Spike as a child, which stays on offer.
  folder.Write("scenes/prefabs/Box.json", R"({"name": "Box", "components": [{"type": "Spawner", "item": {"prefab": "Item"}}],
      "children": [{"name": "Part", "prefab": "Spike"}]})");
  folder.Write("scenes/prefabs/Item.json", R"({"name": "Item"})");
  folder.Write("scenes/prefabs/Spike.json", R"({"name": "Spike"})");
  folder.Write("scenes/prefabs/Enemy.json", R"({"name": "Enemy"})");
  EXPECT_EQ(MapPrefabs::Placeable(folder / "scenes"), (std::vector<std::string>{"Box", "Enemy", "Spike"}))
      << "a prefab inside another is still a map's to place";
}

}  // namespace
}  // namespace leapling::tools
