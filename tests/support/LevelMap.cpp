/*
 * Collects a test level piece by piece and turns it into Tiled JSON. The constructor checks the
 * drawn rows and places the hero; later calls append to separate JSON lists, which ToJson joins
 * with the tile grid. In that grid every character but '#' is empty, so a letter has no effect
 * until Place makes objects of it.
 */
#include "LevelMap.h"

#include <fstream>
#include <stdexcept>

namespace leapling::testing {

namespace {
using nlohmann::json;
constexpr int kTilePixels = 64;

// The integer test has to come before is_number, which is true for integers too. Whatever is left,
// null included, counts as a string.
const char* TypeOf(const json& value) {
  if (value.is_boolean()) return "bool";
  if (value.is_number_integer()) return "int";
  if (value.is_number()) return "float";
  return "string";
}
}  // namespace

// Both checks protect later indexing: width() reads the first row, and Place uses that width on
// every row. Rows without an 'H' are accepted and give a map with no hero.
LevelMap::LevelMap(std::vector<std::string> rows) : rows_(std::move(rows)) {
  if (rows_.empty()) throw std::invalid_argument("a map needs rows");
  for (const auto& row : rows_)
    if (row.size() != rows_.front().size()) throw std::invalid_argument("the rows of a map differ in length");
  Place('H', "Hero");
}

LevelMap LevelMap::Flat(int width, int height, int heroColumn) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  rows.back() = std::string(width, '#');
  // The hero goes one row above the floor, so height must be at least 2 and heroColumn below
  // width.
  rows[height - 2][heroColumn] = 'H';
  return LevelMap(rows);
}

LevelMap LevelMap::Bottom(std::vector<std::string> rows, int height) {
  // The size is checked first because the subtraction below is unsigned and would wrap around.
  // With 2 rows and height 12 it adds 10 rows of air.
  if (rows.empty() || static_cast<int>(rows.size()) > height) throw std::invalid_argument("no room for the rows");
  std::vector<std::string> all(static_cast<size_t>(height) - rows.size(), std::string(rows.front().size(), '.'));
  all.insert(all.end(), rows.begin(), rows.end());
  return LevelMap(all);
}

LevelMap LevelMap::OnFloor(const std::string& row, int height) {
  return Bottom({row, std::string(row.size(), '#')}, height);
}

json LevelMap::Prop(const std::string& name, const std::string& type, const json& value) {
  return {{"name", name}, {"type", type}, {"value", value}};
}

LevelMap& LevelMap::Property(const std::string& name, const json& value) {
  // Appends without looking for the name, so setting a property twice leaves two entries in the
  // list.
  properties_.push_back(Prop(name, TypeOf(value), value));
  return *this;
}

LevelMap& LevelMap::Set(const std::string& key, const json& value) {
  keys_[key] = value;
  return *this;
}

int LevelMap::AddObject(json object) {
  int id = nextId_++;
  // Replaces any id the caller put in. Ids start at 1, which leaves 0 free for Place to mean that
  // nothing was placed.
  object["id"] = id;
  objects_.push_back(std::move(object));
  return id;
}

int LevelMap::Place(char letter, const std::string& type, json properties, const std::string& name) {
  int id = 0;
  for (int r = 0; r < height(); ++r)
    for (int c = 0; c < width(); ++c) {
      if (rows_[r][c] != letter) continue;
      // Row 10, column 3 gives x = 3.5 * 64 = 224 and y = 11 * 64 = 704, the top edge of row 11,
      // so the object stands on the tile below.
      json object = {{"name", name.empty() ? type : name}, {"type", type}, {"point", true},
                     {"x", (c + 0.5) * kTilePixels}, {"y", (r + 1) * kTilePixels}};
      if (!properties.empty()) object["properties"] = properties;
      id = AddObject(std::move(object));
    }
  return id;
}

int LevelMap::AddTileset(const std::string& source, int tileCount) {
  // Map ids are handed out in blocks: the first tileset starts at 2, and if it has 10 tiles the
  // next one starts at 12.
  int first = nextGid_;
  tilesets_.push_back({{"firstgid", first}, {"source", source}});
  nextGid_ += tileCount;
  return first;
}

LevelMap& LevelMap::ImageLayer(const std::string& name, const std::string& image, json settings) {
  settings["type"] = "imagelayer";
  settings["name"] = name;
  settings["image"] = image;
  images_.push_back(std::move(settings));
  return *this;
}

json LevelMap::ToJson() const {
  json data = json::array();
  for (const auto& row : rows_)
    for (char cell : row) data.push_back(cell == '#' ? 1 : 0);
  std::string tile = std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites/tiles/green/ground_top.svg";
  // json::array is spelled out because braces around a single json value may be read as a copy of
  // that value instead of a list of one.
  json solid = json::array({Prop("solid", "bool", true)});
  json tilesets = json::array({{{"firstgid", 1}, {"name", "ground"}, {"tiles", {{{"id", 0}, {"image", tile}, {"properties", solid}}}}}});
  for (const json& t : tilesets_) tilesets.push_back(t);
  // Layers are drawn in list order, so the image layers come first to lie behind the tiles.
  json layers = images_;
  layers.push_back({{"type", "tilelayer"}, {"name", "Ground"}, {"width", width()}, {"height", height()}, {"data", data}});
  layers.push_back({{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects_}});
  json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", width()},
              {"height", height()}, {"tilewidth", kTilePixels}, {"tileheight", kTilePixels}, {"properties", properties_},
              {"tilesets", tilesets},
              {"layers", layers}};
  // Merged last, so a key given to Set wins over one built here, even width or layers.
  map.update(keys_);
  return map;
}

std::string LevelMap::WriteTo(const std::string& path) const {
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // path is returned.
  std::ofstream(path) << ToJson().dump(1);
  return path;
}

}  // namespace leapling::testing
