#pragma once
// The scene nodes of one tile layer: its drawn tiles gathered by chunks of
// kChunkCells x kChunkCells cells, one tile renderer per chunk that holds any, and its
// solid cells merged into a few boxes, all on one object (one static body). A long
// level therefore costs a few renderers and one body per layer, not an object per tile.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/data/TileMerger.h"

namespace lp {

class TileLayerNodes {
 public:
  static constexpr int kChunkCells = 16;

  // What names the components, and their fields, in the nodes.
  struct Components {
    std::string tiles;           // a renderer with "sprites", "tiles" and "positions"
    std::string sortingField;    // empty: not set
    std::string colorField;      // the colour that multiplies the tiles
    std::string collider;        // a box collider
    std::string colliderSizeField;
    std::string colliderOffsetField;
    std::string colliderLayer;   // the physics layer of the collider object
  };

  // A map `height` cells tall; positions are in map units, y up, bottom left at 0.
  explicit TileLayerNodes(int height) : height_(height) {}

  // A tile drawn at (column, row), rows from the top; `size` in map units, `pivot` the
  // point of the sprite that sits at its object's position (fractions from the bottom left).
  // What a cell shows: a sprite, or an animation's frames (each a sprite and its time in
  // milliseconds), and how it is flipped (Tiled's flags: x and y swapped first).
  struct Look {
    std::string sprite;
    std::vector<std::pair<std::string, int>> frames;
    bool flipX = false, flipY = false, flipDiagonal = false;
  };

  // A tile drawn at (column, row), rows from the top; `size` in map units as placed (after
  // a swap), `pivot` the point of the sprite that sits at its object's position
  // (fractions from the bottom left).
  void AddTile(int column, int row, const Look& look, Vector2 size, Vector2 pivot);

  // One node per chunk holding tiles, placed at the chunk's bottom left, in the order of
  // the chunks (rows of chunks from the top); tiles keep the order they came in.
  // `color` ([r, g, b, a], 0-1) multiplies the tiles; null leaves them as they are.
  std::vector<nlohmann::json> ChunkNodes(const Components& components, int sorting, const nlohmann::json& color) const;
  // One tile as a renderer of its own, centred on its object (a tile object's picture).
  static nlohmann::json SingleTile(const Components& components, const Look& look, int sorting,
                                   const nlohmann::json& color);
  // One box collider per box, offset to the box's centre and then by `shift` (map units).
  static std::vector<nlohmann::json> Colliders(const std::vector<TileMerger::Box>& boxes, int height,
                                               const Components& components, Vector2 shift);
  // The object "Colliders" at the layer's origin that carries `colliders`.
  static nlohmann::json ColliderObject(const Components& components, std::vector<nlohmann::json> colliders);

 private:
  struct Chunk {
    std::vector<std::string> sprites;
    std::vector<int> tiles;
    std::vector<Vector2> positions;
    std::vector<int> animations;  // as TilemapRenderer::animations
    std::map<std::vector<std::pair<std::string, int>>, int> animationIndex;
    // The tile entry for `look`, its sprite or animation added to the chunk's lists.
    int Entry(const Look& look);
    nlohmann::json Renderer(const Components& components, int sorting, const nlohmann::json& color) const;
  };
  Vector2 ChunkOrigin(std::pair<int, int> chunk) const;

  int height_;
  std::map<std::pair<int, int>, Chunk> chunks_;  // by (chunk row, chunk column)
};

}  // namespace lp
