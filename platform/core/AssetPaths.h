#pragma once
// Where the game's data lives: the folders searched, in order, for scenes, sprites,
// fonts and sounds. The program adds the source tree and the build's generated folder.
#include <optional>
#include <string>
#include <vector>

namespace lp {

class AssetPaths {
 public:
  static void SetRoots(std::vector<std::string> roots);
  static void AddRoot(const std::string& root);
  static const std::vector<std::string>& Roots();
  // The first existing file `relative` below a root, e.g. "scenes/1.json".
  static std::optional<std::string> Resolve(const std::string& relative);
};

}  // namespace lp
