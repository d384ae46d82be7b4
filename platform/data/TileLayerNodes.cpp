/*
 * Gathers the tiles of one layer into chunks and writes them out as JSON scene nodes. AddTile
 * files each tile under its chunk, and Chunk::Entry packs the tile's look into an integer that
 * refers to the chunk's own sprite and animation lists. ChunkNodes then turns what was gathered
 * into one node per chunk, so it belongs after the last AddTile. SingleTile, Colliders and
 * ColliderObject are static and use none of the gathered tiles.
 */
#include "platform/data/TileLayerNodes.h"

#include <algorithm>

#include "platform/core/TileEntry.h"

namespace lp {

// The min handles a bottom chunk that the map cuts short. With a height of 20, chunk row 0 ends at
// cell row 15 and starts at y 4, while chunk row 1 ends at row 19 and starts at y 0.
Vector2 TileLayerNodes::ChunkOrigin(std::pair<int, int> chunk) const {
  // Cells are counted from the top, units from the bottom: a chunk's bottom left is the
  // bottom of its lowest row.
  int lowestRow = std::min((chunk.first + 1) * kChunkCells, height_) - 1;
  return {static_cast<float>(chunk.second * kChunkCells), static_cast<float>(height_ - 1 - lowestRow)};
}

int TileLayerNodes::Chunk::Entry(const Look& look) {
  auto spriteIndex = [this](const std::string& sprite) {
    int index = static_cast<int>(std::find(sprites.begin(), sprites.end(), sprite) - sprites.begin());
    if (index == static_cast<int>(sprites.size())) sprites.push_back(sprite);
    return index;
  };
  if (look.frames.empty()) return TileEntry::Pack(spriteIndex(look.sprite), look.flipX, look.flipY, look.flipDiagonal);
  // The size is taken before the insertion, so a new animation gets the next ordinal, and equal
  // frame lists share one.
  auto [it, added] = animationIndex.emplace(look.frames, static_cast<int>(animationIndex.size()));
  if (added) {
    // An animation is stored flat: its frame count, then a sprite index and a time for each frame.
    // Frames a for 100 ms and b for 200 ms in an empty chunk give 2, 0, 100, 1, 200.
    animations.push_back(static_cast<int>(look.frames.size()));
    for (const auto& [sprite, ms] : look.frames) {
      animations.push_back(spriteIndex(sprite));
      animations.push_back(ms);
    }
  }
  return TileEntry::Pack(it->second, look.flipX, look.flipY, look.flipDiagonal, true);
}

nlohmann::json TileLayerNodes::Chunk::Renderer(const Components& components, int sorting,
                                               const nlohmann::json& color) const {
  nlohmann::json list = nlohmann::json::array();
  for (Vector2 p : positions) list.push_back({p.x, p.y});
  nlohmann::json renderer = {{"type", components.tiles}, {"sprites", sprites}, {"tiles", tiles}, {"positions", list}};
  if (!animations.empty()) renderer["animations"] = animations;
  if (!components.sortingField.empty()) renderer[components.sortingField] = sorting;
  if (!color.is_null()) renderer[components.colorField] = color;
  return renderer;
}

void TileLayerNodes::AddTile(int column, int row, const Look& look, Vector2 size, Vector2 pivot) {
  std::pair<int, int> key{row / kChunkCells, column / kChunkCells};
  Chunk& chunk = chunks_[key];
  chunk.tiles.push_back(chunk.Entry(look));
  Vector2 bottomLeft{static_cast<float>(column), static_cast<float>(height_ - 1 - row)};
  // Positions are relative to the chunk, whose node carries the origin. With height 20, column 18,
  // row 2, size 1 x 1 and pivot 0.5, the origin is (16, 4) and (2.5, 13.5) is stored.
  chunk.positions.push_back(bottomLeft + Vector2{pivot.x * size.x, pivot.y * size.y} - ChunkOrigin(key));
}

std::vector<nlohmann::json> TileLayerNodes::ChunkNodes(const Components& components, int sorting,
                                                       const nlohmann::json& color) const {
  std::vector<nlohmann::json> nodes;
  for (const auto& [key, chunk] : chunks_) {
    Vector2 origin = ChunkOrigin(key);
    nodes.push_back({{"name", "Tiles " + std::to_string(key.second) + "," + std::to_string(key.first)},
                     {"transform", {{"position", {origin.x, origin.y}}}},
                     {"components", nlohmann::json::array({chunk.Renderer(components, sorting, color)})}});
  }
  return nodes;
}

nlohmann::json TileLayerNodes::SingleTile(const Components& components, const Look& look, int sorting,
                                          const nlohmann::json& color) {
  Chunk chunk;
  chunk.tiles.push_back(chunk.Entry(look));
  chunk.positions.push_back({0, 0});
  return chunk.Renderer(components, sorting, color);
}

std::vector<nlohmann::json> TileLayerNodes::Colliders(const std::vector<TileMerger::Box>& boxes, int height,
                                                      const Components& components, Vector2 shift) {
  std::vector<nlohmann::json> colliders;
  for (const auto& box : boxes) {
    float cx = box.column + box.width * 0.5f + shift.x;
    // Turns rows counted from the top into y up: at height 20, a box at row 18 that is 2 tall has
    // its centre at 1.
    float cy = height - box.row - box.height * 0.5f + shift.y;
    colliders.push_back({{"type", components.collider},
                         {components.colliderSizeField, {box.width, box.height}},
                         {components.colliderOffsetField, {cx, cy}}});
  }
  return colliders;
}

nlohmann::json TileLayerNodes::ColliderObject(const Components& components, std::vector<nlohmann::json> colliders) {
  // Each entry of the same type is a component of its own (docs/data-formats.md).
  return {{"name", "Colliders"}, {"layer", components.colliderLayer}, {"components", std::move(colliders)}};
}

}  // namespace lp
