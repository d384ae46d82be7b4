#pragma once
// Builds a Tiled JSON map (.tmj, orthogonal, finite, tiles of Options::tilePx) into the
// scene being built, where Tiled shows each thing:
//  - map properties set fields of the scene the map is built into, as Options says;
//  - each tile layer becomes one root object named after the layer, at its offset: a
//    child with a tile renderer for each chunk of 16 x 16 cells that has drawn tiles and,
//    for solid tiles, a child "Colliders" on the ground layer with a few static box
//    colliders, made by merging runs of solid tiles (a hidden layer: the colliders only);
//  - each shown object of a shown object layer becomes a root object: a copy of the
//    prefab its class (or type) names, placed with its bottom centre at the object's
//    bottom centre (a point object: at the point), with its custom properties set as
//    fields; an object without a class becomes a marker (TiledObjectLayer);
//  - shown image layers become sprites, repeated across the map when Tiled repeats
//    them, or background strips that scroll with their layer's parallax (Options), in
//    the layer's opacity and tint;
//  - groups pass their offset, opacity, tint, parallax and visibility on to their
//    layers (TiledLayerFrame).
// What the game cannot show as Tiled does (TMX files, other tile sizes, a parallax factor
// on tile or object layers, ...) is a load error that says what to do.
// One map unit is one tile: the map's tile width and height in pixels are 1 unit.
// docs/levels.md tells a level designer how to make a map.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/data/TileLayerNodes.h"

namespace lp {

class SceneBuilder;

class TiledMap {
 public:
  // A map property that sets a field of the scene the map is built into (the level
  // shell): `field` of the first component of class `component`.
  struct PropertyTarget {
    std::string property;   // the property's name in Tiled, e.g. "GameSecAllowed"
    std::string component;  // e.g. "LevelManager"
    std::string field;
    // For a property whose string values stand for others ({"green", "#8fd3ff"}, ...);
    // any other value is an error listing these. Empty: the value is set as written.
    std::vector<std::pair<std::string, std::string>> values;
  };

  struct Options {
    // The map's tile width and height in pixels, which is one unit of the world.
    int tilePx = 64;
    // Physics layer (by name) of the merged colliders of solid tiles.
    std::string groundLayer = "Ground";
    // The component and fields that draw a sprite; empty sortingField: not set.
    std::string spriteComponent = "SpriteRenderer";
    std::string spriteField = "sprite";
    std::string sortingField = "sortingOrder";
    // The colour that multiplies a sprite or a tile renderer, for translucent or tinted layers.
    std::string colorField = "color";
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
    // An image layer becomes a background strip of `stripComponent` when that is set:
    // only the pieces the view can show (a repeating layer), `stripLengthField` the width
    // of a piece, `stripParallaxField` the share of the camera's move the strip follows
    // (1 - the layer's parallaxx: 0 moves with the level, 1 stays in the view) and
    // `stripViewZoneField` how near the camera may come to the last piece before one is
    // moved on (a layer that does not repeat is never moved on). Without it, a repeating
    // layer is copied across the whole map and parallax is not read.
    std::string stripComponent;
    std::string stripLengthField = "backgroundLength";
    std::string stripParallaxField = "ParallaxSpeed";
    std::string stripViewZoneField = "viewZone";
    float viewWidth = 20;  // units: how wide the view is, for how many pieces a strip needs
    // The map's own properties that set the scene's fields; besides these, a property
    // "Type.field" sets that field, and any other is an error (MapProperties.h).
    std::vector<PropertyTarget> mapProperties;

    // A component node drawing `sprite` at `sorting`.
    nlohmann::json SpriteComponent(const std::string& sprite, int sorting) const;
    // The components and fields that tile layers are made of.
    TileLayerNodes::Components TileComponents() const;
  };

  // Builds `mapPath` into `builder`. Throws LoadError naming the map file and the
  // layer, tile or object at fault.
  static void Build(SceneBuilder& builder, const std::string& mapPath, const Options& options);
};

}  // namespace lp
