#pragma once
// A level drawn as text, turned into a Tiled map (.tmj) that loads as it is and is
// finished in Tiled. A sketch is lines of settings, keys and a grid:
//
//   look green              the look: its tileset and background strips
//   levelNumber 3           map properties: levelNumber, GameSecAllowed, musicToPlay, isWater
//   key E Dinosaur moveSpeed=1.5   a letter for a prefab, with properties
//   grid                    the rows follow, top row first, all of one length
//
// Built into the grid: '.' air, '#' ground (its edges and top chosen from its
// neighbours), 'P' pipe (two columns wide, its opening on top), '%' solid block, 'b'
// brick tile; 'H' the hero, 'F' the flag (the camera stops two tiles before it), 'R' a
// reborn point, 'o' a coin, '?' a coin box, 'B' a breakable block; a key may redefine
// any letter but these tiles. An object stands on the bottom of its cell. A bottom
// shredder spans the whole map below it.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace leapling::tools {

// A sketch that cannot be turned into a map: the message names the line.
class SketchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelSketch {
 public:
  // The map for `text` (read from `sourceName`), to be written at `mapPath`: paths to
  // the tileset and the strips are made relative to it. `sourceDir` holds scenes/ and
  // assets/. Throws SketchError.
  static nlohmann::json ToMap(const std::string& text, const std::string& sourceName,
                              const std::filesystem::path& mapPath, const std::filesystem::path& sourceDir);

  // The image layers of the look's background: its sky, which stays in the view, then
  // its far, middle and near strips, each where sourceDir/assets/sprites/bg/LOOK has it,
  // all repeating, with their bottom on the bottom of a map `mapHeightTiles` tiles high.
  // Image paths are relative to the folder of `mapPath`; the layers have no ids yet.
  static nlohmann::json Strips(const std::string& look, int mapHeightTiles, const std::filesystem::path& mapPath,
                               const std::filesystem::path& sourceDir);
};

}  // namespace leapling::tools
