#pragma once
// Maps the benchmarks make from a shipped level: the same level laid end to end many
// times (a long level with the hero near its start), or dressed in another look's
// background strips, written into a scratch folder that goes at exit. Paths inside are made absolute, so the copy reads the same tilesets and
// images from wherever it is.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace bench {

class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("leapling_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

class MapVariants {
 public:
  // `copies` of the map at `mapPath` side by side, as one long level: every tile layer
  // repeated along its rows and every object with its copy, but for the one hero (at the
  // start, the first copy's) and the one winning flag (at the end, the last copy's).
  static nlohmann::json Repeated(const std::string& mapPath, int copies) {
    nlohmann::json map = Read(mapPath);
    int width = map["width"].get<int>(), height = map["height"].get<int>();
    float widthPx = static_cast<float>(width) * map["tilewidth"].get<float>();
    map["width"] = width * copies;
    for (auto& layer : map["layers"]) {
      if (layer["type"] == "tilelayer") RepeatTiles(layer, width, height, copies);
      if (layer["type"] == "objectgroup") RepeatObjects(layer, widthPx, copies);
    }
    return map;
  }

  // The map at `mapPath` with its image layers (its background) replaced by `strips`,
  // image layers whose images are absolute or relative to where the copy is written.
  static nlohmann::json Restriped(const std::string& mapPath, const nlohmann::json& strips) {
    nlohmann::json map = Read(mapPath);
    nlohmann::json layers = strips;
    for (const auto& layer : map["layers"])
      if (layer["type"] != "imagelayer") layers.push_back(layer);
    int id = 1;
    for (auto& layer : layers) layer["id"] = id++;
    map["layers"] = layers;
    map["nextlayerid"] = id;
    return map;
  }

  static void Write(const nlohmann::json& map, const std::string& path) { std::ofstream(path) << map.dump(); }

 private:
  // The map at `mapPath`, its tilesets' and images' paths made absolute.
  static nlohmann::json Read(const std::string& mapPath) {
    nlohmann::json map = nlohmann::json::parse(std::ifstream(mapPath));
    std::filesystem::path folder = std::filesystem::absolute(mapPath).parent_path();
    for (auto& tileset : map["tilesets"])
      if (tileset.contains("source")) tileset["source"] = (folder / tileset["source"].get<std::string>()).string();
    for (auto& layer : map["layers"])
      if (layer.contains("image")) layer["image"] = (folder / layer["image"].get<std::string>()).string();
    return map;
  }

  static void RepeatTiles(nlohmann::json& layer, int width, int height, int copies) {
    nlohmann::json data = nlohmann::json::array();
    for (int row = 0; row < height; ++row)
      for (int copy = 0; copy < copies; ++copy)
        for (int column = 0; column < width; ++column) data.push_back(layer["data"][row * width + column]);
    layer["data"] = std::move(data);
    layer["width"] = width * copies;
  }

  static std::string ClassOf(const nlohmann::json& object) {
    return object.value("class", object.value("type", std::string()));
  }

  static void RepeatObjects(nlohmann::json& layer, float widthPx, int copies) {
    // Ids of later copies are shifted past every id of the map; so are references.
    const int idStride = 100000;
    nlohmann::json objects = layer["objects"];
    nlohmann::json first = nlohmann::json::array();
    for (const nlohmann::json& object : objects)
      if (ClassOf(object) != "WinningFlag") first.push_back(object);
    layer["objects"] = first;
    for (int copy = 1; copy < copies; ++copy)
      for (nlohmann::json object : objects) {
        std::string type = ClassOf(object);
        if (type == "Hero" || (type == "WinningFlag" && copy != copies - 1)) continue;
        object["id"] = object["id"].get<int>() + copy * idStride;
        object["x"] = object["x"].get<float>() + static_cast<float>(copy) * widthPx;
        if (object.contains("properties"))
          for (auto& p : object["properties"])
            if (p.value("type", std::string()) == "object" && p["value"].get<int>() != 0)
              p["value"] = p["value"].get<int>() + copy * idStride;
        layer["objects"].push_back(object);
      }
  }
};

}  // namespace bench
