#include "platform/data/TileLayerNodes.h"

#include <algorithm>

#include "platform/core/TileEntry.h"

namespace lp {

Vector2 TileLayerNodes::ChunkOrigin(std::pair<int, int> chunk) const {
  // Cells are counted from the top, units from the bottom: a chunk's bottom left is the
  // bottom of its lowest row.
  int lowestRow = std::min((chunk.first + 1) * kChunkCells, height_) - 1;
  return {static_cast<float>(chunk.second * kChunkCells), static_cast<float>(height_ - 1 - lowestRow)};
}

void TileLayerNodes::AddTile(int column, int row, const std::string& sprite, Vector2 size, Vector2 pivot, bool flipX,
                             bool flipY) {
  std::pair<int, int> key{row / kChunkCells, column / kChunkCells};
  Chunk& chunk = chunks_[key];
  auto found = std::find(chunk.sprites.begin(), chunk.sprites.end(), sprite);
  int index = static_cast<int>(found - chunk.sprites.begin());
  if (found == chunk.sprites.end()) chunk.sprites.push_back(sprite);
  chunk.tiles.push_back(TileEntry::Pack(index, flipX, flipY));
  Vector2 bottomLeft{static_cast<float>(column), static_cast<float>(height_ - 1 - row)};
  chunk.positions.push_back(bottomLeft + Vector2{pivot.x * size.x, pivot.y * size.y} - ChunkOrigin(key));
}

std::vector<nlohmann::json> TileLayerNodes::ChunkNodes(const Components& components, int sorting) const {
  std::vector<nlohmann::json> nodes;
  for (const auto& [key, chunk] : chunks_) {
    nlohmann::json positions = nlohmann::json::array();
    for (Vector2 p : chunk.positions) positions.push_back({p.x, p.y});
    nlohmann::json renderer = {{"type", components.tiles},
                               {"sprites", chunk.sprites},
                               {"tiles", chunk.tiles},
                               {"positions", std::move(positions)}};
    if (!components.sortingField.empty()) renderer[components.sortingField] = sorting;
    Vector2 origin = ChunkOrigin(key);
    nodes.push_back({{"name", "Tiles " + std::to_string(key.second) + "," + std::to_string(key.first)},
                     {"transform", {{"position", {origin.x, origin.y}}}},
                     {"components", nlohmann::json::array({std::move(renderer)})}});
  }
  return nodes;
}

std::vector<nlohmann::json> TileLayerNodes::Colliders(const std::vector<TileMerger::Box>& boxes, int height,
                                                      const Components& components, Vector2 shift) {
  std::vector<nlohmann::json> colliders;
  for (const auto& box : boxes) {
    float cx = box.column + box.width * 0.5f + shift.x;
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
