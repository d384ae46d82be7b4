/*
 * Turns a sketch into map JSON through a Sketch object. Build reads the lines into settings, keys
 * and rows, loads the look's tileset to learn its tile numbers, then stacks background strips,
 * tile layer and object layer. The grid is walked twice: the ground pass turns tile characters
 * into tiles and writes 0 for the rest, and the object pass skips the tiles and looks the other
 * characters up among the keys. Object ids come from one counter, so the map's header is put
 * together only after the objects.
 */
#include "tools/levelsketch/LevelSketch.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace leapling::tools {

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kTilePx = 64;

struct Key {
  std::string prefab;
  json properties = json::array();
};

json Property(const std::string& name, const std::string& type, const json& value) {
  return {{"name", name}, {"type", type}, {"value", value}};
}

// "5" is an int, "1.5" a float, "true" a bool, anything else a string.
json TypedProperty(const std::string& name, const std::string& text) {
  // A number counts only if it uses up the whole text: for 1.5 strtol stops at the dot and strtod
  // takes it all, 1e3 is a float of 1000, and 5x stays a string. The test for an empty text keeps
  // it from passing as the int 0.
  if (text == "true" || text == "false") return Property(name, "bool", text == "true");
  char* end = nullptr;
  long whole = std::strtol(text.c_str(), &end, 10);
  if (!text.empty() && *end == '\0') return Property(name, "int", whole);
  double number = std::strtod(text.c_str(), &end);
  if (!text.empty() && *end == '\0') return Property(name, "float", number);
  return Property(name, "string", text);
}

// Holds the state of one conversion: rows and ids pile up in it, so each text needs a fresh
// Sketch.
class Sketch {
 public:
  Sketch(const std::string& sourceName, fs::path mapPath, fs::path sourceDir)
      : source_(sourceName), mapPath_(mapPath), mapFolder_(fs::absolute(mapPath).parent_path()),
        sourceDir_(fs::absolute(sourceDir)) {
    // Set before the text is read, so that a key line can replace a letter's whole entry; a
    // redefined ? loses the coin reward unless the line gives it again.
    keys_['H'] = {"Hero"};
    keys_['F'] = {"WinningFlag"};
    keys_['R'] = {"RBPoint"};
    keys_['o'] = {"CollectableCoin"};
    keys_['?'] = {"RewardBox", json::array({Property("rewardtype", "string", "Coin"), Property("knocksLeft", "int", 1)})};
    keys_['B'] = {"BreakableBlock"};
  }

  json Build(const std::string& text) {
    ReadLines(text);
    // Width() reads the first row, so nothing may call it before this check.
    if (rows_.empty()) throw SketchError(source_ + ": no grid (a line 'grid' and the rows below it)");
    if (look_.empty()) throw SketchError(source_ + ": no look (a line 'look green', say)");
    ReadTileset();
    json layers = Strips();
    layers.push_back(GroundLayer());
    layers.push_back(ObjectLayer());
    json map = {{"type", "map"}, {"version", "1.8"}, {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
                {"renderorder", "right-down"}, {"infinite", false}, {"width", Width()}, {"height", Height()},
                {"tilewidth", kTilePx}, {"tileheight", kTilePx}, {"parallaxoriginx", 640}, {"parallaxoriginy", 0},
                {"nextlayerid", static_cast<int>(layers.size()) + 1}, {"nextobjectid", nextId_},
                {"properties", properties_}, {"layers", layers},
                {"tilesets", {{{"firstgid", 1}, {"source", Relative(tilesetFile_)}}}}};
    // Ids follow the final order, as the strips come without them; with four strips the layers get
    // 1 to 6 and nextlayerid is 7.
    for (size_t i = 0; i < map["layers"].size(); ++i) map["layers"][i]["id"] = static_cast<int>(i) + 1;
    return map;
  }

 private:
  int Width() const { return static_cast<int>(rows_.front().size()); }
  int Height() const { return static_cast<int>(rows_.size()); }
  std::string Relative(const fs::path& file) const { return fs::relative(file, mapFolder_).generic_string(); }
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw SketchError(source_ + ":" + std::to_string(line) + ": " + what);
  }

  void ReadLines(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool inGrid = false;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (inGrid) {
        // From here on a line starting with # is a row of ground, not a remark, and no setting can
        // follow. The first row sets the width for the rest.
        if (line.empty()) continue;
        if (!rows_.empty() && line.size() != rows_.front().size())
          Fail(number, "the row is " + std::to_string(line.size()) + " wide, the first " +
                           std::to_string(rows_.front().size()));
        rows_.push_back(line);
        continue;
      }
      std::istringstream words(line);
      std::string word;
      if (!(words >> word) || word[0] == '#') continue;
      if (word == "grid") inGrid = true;
      else if (word == "look") words >> look_, properties_.push_back(Property("look", "string", look_));
      else if (word == "key") ReadKey(words, number);
      else if (word == "levelNumber" || word == "GameSecAllowed" || word == "musicToPlay" || word == "isWater") {
        std::string value;
        words >> value;
        properties_.push_back(TypedProperty(word, value));
      } else {
        Fail(number, "unknown setting '" + word + "' (look, levelNumber, GameSecAllowed, musicToPlay, isWater, key, grid)");
      }
    }
  }

  void ReadKey(std::istringstream& words, int number) {
    std::string letter, prefab;
    if (!(words >> letter >> prefab) || letter.size() != 1) Fail(number, "a key is 'key LETTER PREFAB [name=value ...]'");
    // Tile characters are refused because the object pass skips them, so a prefab on one would
    // never be placed.
    if (std::string(".#P%b").find(letter[0]) != std::string::npos) Fail(number, "'" + letter + "' is a tile");
    Key key{prefab};
    for (std::string pair; words >> pair;) {
      // The first = splits the pair, so a value may hold another one, but no white space.
      size_t equals = pair.find('=');
      if (equals == std::string::npos || equals == 0) Fail(number, "a property is name=value, not '" + pair + "'");
      key.properties.push_back(TypedProperty(pair.substr(0, equals), pair.substr(equals + 1)));
    }
    keys_[letter[0]] = key;
  }

  void ReadTileset() {
    tilesetFile_ = sourceDir_ / "scenes" / "tilesets" / (look_ + ".tsj");
    std::ifstream in(tilesetFile_);
    if (!in) throw SketchError(source_ + ": no tileset for the look '" + look_ + "' (" + tilesetFile_.string() + ")");
    json tileset = json::parse(in);
    // The map names a tile by its id plus firstgid, which is 1 here, and keeps 0 for an empty
    // cell; a tile with id 4 whose image is named ground_top is stored as ground_top with 5.
    for (const json& tile : tileset["tiles"])
      tileIds_[fs::path(tile["image"].get<std::string>()).stem().string()] = tile["id"].get<int>() + 1;
  }

  int Tile(const std::string& name) const {
    auto it = tileIds_.find(name);
    if (it == tileIds_.end()) throw SketchError(source_ + ": the tileset of '" + look_ + "' has no tile '" + name + "'");
    return it->second;
  }

  char At(int row, int column) const {
    // Above the map counts as air, so ground and pipes in the first row still get their tops.
    if (row < 0) return '.';
    if (column < 0 || column >= Width() || row >= Height()) return 0;  // the map's edge continues what is there
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }

  // Ground's pieces by which of its sides are open to the air.
  int GroundTile(int row, int column) const {
    // Inside the map, anything but ground counts as open, a pipe or a block too. The row ..###..
    // with air above gives ground_top_left, ground_top and ground_top_right; a column one tile
    // wide, open on both sides, takes the plain piece.
    auto open = [&](char c) { return c != '#' && c != 0; };
    bool top = open(At(row - 1, column)), left = open(At(row, column - 1)), right = open(At(row, column + 1));
    if (top) return Tile(left && !right ? "ground_top_left" : right && !left ? "ground_top_right" : "ground_top");
    return Tile(left && !right ? "ground_left" : right && !left ? "ground_right" : "ground_fill");
  }

  int PipeTile(int row, int column) const {
    // Counting the P cells to the left pairs them up: in PPPP the counts 0, 1, 2 and 3 give left,
    // right, left, right, two pipes side by side. A run therefore needs an even width.
    int before = 0;
    while (At(row, column - 1 - before) == 'P') ++before;
    bool leftHalf = before % 2 == 0;
    bool top = At(row - 1, column) != 'P';
    return Tile(std::string("pipe_") + (top ? "top_" : "") + (leftHalf ? "left" : "right"));
  }

  json GroundLayer() const {
    json data = json::array();
    for (int row = 0; row < Height(); ++row)
      for (int column = 0; column < Width(); ++column) {
        char c = At(row, column);
        data.push_back(c == '#' ? GroundTile(row, column) : c == 'P' ? PipeTile(row, column)
                       : c == '%' ? Tile("block_solid") : c == 'b' ? Tile("brick") : 0);
      }
    return {{"type", "tilelayer"}, {"name", "Ground"}, {"width", Width()}, {"height", Height()}, {"x", 0}, {"y", 0},
            {"opacity", 1}, {"visible", true}, {"data", data},
            {"properties", {Property("solid", "bool", true)}}};
  }

  json Point(const std::string& name, const std::string& type, double x, double y, json properties) {
    json object = {{"id", nextId_++}, {"name", name}, {"type", type}, {"x", x}, {"y", y}, {"width", 0},
                   {"height", 0}, {"point", true}, {"rotation", 0}, {"visible", true}};
    if (!properties.empty()) object["properties"] = std::move(properties);
    return object;
  }

  json ObjectLayer() {
    json objects = json::array();
    for (int row = 0; row < Height(); ++row)
      for (int column = 0; column < Width(); ++column) {
        char c = At(row, column);
        if (std::string(".#P%b").find(c) != std::string::npos) continue;
        auto key = keys_.find(c);
        if (key == keys_.end())
          throw SketchError(source_ + ": '" + std::string(1, c) + "' at column " + std::to_string(column) + ", row " +
                            std::to_string(row) + " is no tile and no key");
        // The point sits in the middle of the cell's bottom edge, with y growing downwards: column
        // 3, row 9 gives 224, 640.
        double x = (column + 0.5) * kTilePx, y = (row + 1) * kTilePx;
        json properties = key->second.properties;
        // Tested by prefab, not by letter, so a flag on another key gets its camera stop too. The
        // stop is made first because the flag stores its id; a flag at x 6432 puts it at 6304. The
        // properties are a copy, so the key stays unchanged for the next object.
        if (key->second.prefab == "WinningFlag") {
          json stop = Point("CameraStop", "", x - 2 * kTilePx, y, json::array());
          properties.push_back(Property("fixCameraPos", "object", stop["id"]));
          objects.push_back(stop);
        }
        objects.push_back(Point(key->second.prefab, key->second.prefab, x, y, properties));
      }
    // The position is in pixels but the collider's size in tiles: a map of 200 by 15 tiles gets
    // its shredder at 6400, 1088, two tiles below the bottom edge, with the size [200, 1].
    objects.push_back(Point("Bottom", "bottomShredder", Width() * kTilePx / 2.0, (Height() + 2) * kTilePx,
                            json::array({Property("BoxCollider2D.size", "string",
                                                  "[" + std::to_string(Width()) + ", 1]")})));
    return {{"type", "objectgroup"}, {"name", "Objects"}, {"draworder", "topdown"}, {"x", 0}, {"y", 0},
            {"opacity", 1}, {"visible", true}, {"objects", objects}};
  }

  json Strips() const { return LevelSketch::Strips(look_, Height(), mapPath_, sourceDir_); }

  std::string source_;
  fs::path mapPath_, mapFolder_, sourceDir_, tilesetFile_;
  std::string look_;
  json properties_ = json::array();
  std::map<char, Key> keys_;
  std::vector<std::string> rows_;
  std::map<std::string, int> tileIds_;
  int nextId_ = 1;
};
}  // namespace

json LevelSketch::Strips(const std::string& look, int mapHeightTiles, const fs::path& mapPath,
                         const fs::path& sourceDir) {
  // The sky repeats too, though it stays in the view: the hero moves the camera after the
  // strips have followed it, and a sky of one piece would leave a gap at the view's right
  // edge as wide as the camera's last move.
  const std::pair<const char*, double> strips[] = {{"sky", 0.0}, {"far", 0.25}, {"middle", 0.5}, {"near", 0.8}};
  fs::path mapFolder = fs::absolute(mapPath).parent_path();
  json layers = json::array();
  for (const auto& [name, parallax] : strips) {
    fs::path image = fs::absolute(sourceDir) / "assets" / "sprites" / "bg" / look / (std::string(name) + ".svg");
    // A look may lack a strip: its layer is left out and the others still come.
    if (!fs::exists(image)) continue;
    // The vertical offset puts the bottom of a 720 pixel image on the map's: 15 tiles are 960
    // pixels and give 240, while 11 tiles are 704 and give -16, so the image starts above the map.
    layers.push_back({{"type", "imagelayer"}, {"name", std::string(name)},
                      {"image", fs::relative(image, mapFolder).generic_string()}, {"imagewidth", 1280},
                      {"imageheight", 720}, {"offsetx", 0}, {"offsety", mapHeightTiles * kTilePx - 720},
                      {"parallaxx", parallax}, {"repeatx", true}, {"opacity", 1}, {"visible", true}, {"x", 0},
                      {"y", 0}, {"properties", {Property("repeatx", "bool", true)}}});
  }
  return layers;
}

json LevelSketch::ToMap(const std::string& text, const std::string& sourceName, const fs::path& mapPath,
                        const fs::path& sourceDir) {
  return Sketch(sourceName, mapPath, sourceDir).Build(text);
}

}  // namespace leapling::tools
