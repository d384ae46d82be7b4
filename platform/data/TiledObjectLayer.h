#pragma once
// Builds the objects of one object layer of a Tiled map into the scene, where Tiled shows
// them: each object with a class (or type) becomes a copy of the prefab it names, its
// custom properties set as fields; an object without one becomes a marker (an empty
// object, drawn when it is a tile object). Hidden objects are not built.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/data/TiledLayerFrame.h"
#include "platform/data/TiledMap.h"
#include "platform/data/TiledTileset.h"

namespace lp {

class GameObject;
class SceneBuilder;

class TiledObjectLayer {
 public:
  // What the objects of every layer share: the map's size and tilesets, and the ids of
  // its objects (to check references) and of those that are hidden.
  struct MapFacts {
    int heightTiles = 0;
    float tilePx = 64;
    const std::vector<TiledTileset>* tilesets = nullptr;
    const std::set<int>* objectIds = nullptr;
    const std::set<int>* hiddenIds = nullptr;
  };

  TiledObjectLayer(SceneBuilder& builder, const TiledMap::Options& options, const MapFacts& map)
      : builder_(builder), options_(options), map_(map) {}

  // Builds `layer`'s objects, placed by `frame`; drawn tile objects sort at `sorting`.
  // Throws LoadError naming `where` (the map and layer) and the object.
  void Build(const nlohmann::json& layer, const TiledLayerFrame& frame, int sorting, const std::string& where);

  // The point, in Tiled's pixels, that stands for `object`: a point object's point, the
  // middle of the bottom edge of any other (turned with the object), where a prefab's
  // origin goes, since prefab origins are at the feet.
  static Vector2 AnchorPx(const nlohmann::json& object, const TiledTileset::Tile* tile, Vector2 layerOffsetPx,
                          const std::string& where);

 private:
  void BuildObject(const nlohmann::json& object, const TiledLayerFrame& frame, int sorting,
                   const std::string& layerWhere);
  GameObject* BuildMarker(const nlohmann::json& object, const TiledTileset::Tile* tile, uint32_t gid,
                          const nlohmann::json& node, const TiledLayerFrame& frame, int sorting,
                          const std::string& where);
  static void RefuseWhatAPrefabCannotShow(const nlohmann::json& object, uint32_t gid, const TiledLayerFrame& frame,
                                          const std::string& where);
  void CheckObjectReferences(const nlohmann::json& object, const std::string& where) const;
  void AddPropertyOverrides(GameObject& object, const nlohmann::json& properties, nlohmann::json& node,
                            const std::string& where);
  Vector2 ToUnits(Vector2 px) const;

  SceneBuilder& builder_;
  const TiledMap::Options& options_;
  MapFacts map_;
};

}  // namespace lp
