#pragma once
// Builds a Tiled JSON map (.tmj, orthogonal, finite) into the scene being built:
//  - map properties go to a callback of the game, which decides which level settings
//    they set;
//  - each tile layer becomes one root object named after the layer: a child with a tile
//    renderer for each chunk of 16 x 16 cells that has drawn tiles and, for solid
//    tiles, a child "Colliders" on the ground layer with a few static box colliders,
//    made by merging runs of solid tiles;
//  - each object of an object layer becomes a root object: a copy of the prefab its
//    class (or type) names, placed with its bottom centre at the object's bottom
//    centre (a point object: at the point), with its custom properties set as fields;
//    an object without a class becomes an empty marker object;
//  - image layers become sprites, repeated across the map when Tiled repeats them.
// One map unit is one tile: the map's tile width and height in pixels are 1 unit.
// docs/levels.md tells a level designer how to make a map.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/data/SceneBuilder.h"

namespace lp {

class TiledMap {
 public:
  struct Options {
    // Physics layer (by name) of the merged colliders of solid tiles.
    std::string groundLayer = "Ground";
    // The component and fields that draw a sprite; empty sortingField: not set.
    std::string spriteComponent = "SpriteRenderer";
    std::string spriteField = "sprite";
    std::string sortingField = "sortingOrder";
    // The point of a sprite that sits at its object's position, as a fraction of its
    // width and height from the bottom left.
    Vector2 spritePivot{0.5f, 0.5f};
    // The component that draws the tiles of a chunk, with the fields "sprites", "tiles"
    // and "positions" (see TilemapRenderer) and `sortingField`.
    std::string tilesComponent = "TilemapRenderer";
    // The component and fields of a static box collider.
    std::string colliderComponent = "BoxCollider2D";
    std::string colliderSizeField = "size";
    std::string colliderOffsetField = "offset";
    // Receives the map's properties as {"name": value}; `mapName` is for messages.
    std::function<void(SceneBuilder& builder, const nlohmann::json& properties, const std::string& mapName)>
        applyMapProperties;
  };

  // Builds `mapPath` into `builder`. Throws LoadError naming the map file and the
  // layer, tile or object at fault.
  static void Build(SceneBuilder& builder, const std::string& mapPath, const Options& options);
};

}  // namespace lp
