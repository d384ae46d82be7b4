#pragma once
// Typed reads of the values of a Tiled map or tileset, each checked for its kind and
// range where it is read, so that a refusal names the file, the layer, tile or object
// (`where`) and the key at fault instead of the JSON library's text, and no number
// read is out of the range its use can take.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace lp {

class TiledValues {
 public:
  // Tiled keeps the tile flip flags in the top four bits of a tile id.
  static constexpr uint32_t kGidMask = 0x0FFFFFFFu;
  // No real map comes near these; past them a broken number would make the loader run
  // out of memory or time, or overflow.
  static constexpr double kMaxCoordinatePx = 1e7;
  static constexpr int kMaxMapSide = 100000;
  static constexpr int64_t kMaxMapTiles = 16 << 20;
  static constexpr int kMaxTilePx = 1 << 16;

  // `owner[key]`, or `fallback` when it is missing. Throws LoadError naming `where` and
  // the key when it is of another kind (or, for numbers, not within ±`limit`).
  static std::string String(const nlohmann::json& owner, const char* key, const std::string& fallback,
                            const std::string& where);
  static bool Bool(const nlohmann::json& owner, const char* key, bool fallback, const std::string& where);
  static double Number(const nlohmann::json& owner, const char* key, double fallback, const std::string& where,
                       double limit = kMaxCoordinatePx);
  // A required whole number from `lowest` to `highest`.
  static int Int(const nlohmann::json& owner, const char* key, int lowest, int highest, const std::string& where);
  // A tile id as written in a layer or an object: flags in the top bits, 0 for none.
  static uint32_t Gid(const nlohmann::json& value, const std::string& where);
};

}  // namespace lp
