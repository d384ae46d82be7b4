#pragma once
// The named sorting layers of sprites, back to front, from scenes/sorting.json:
//   {"sortingLayers": ["Background", "Default", "World", ...]}
// A sprite's layer decides its drawing order first, its sortingOrder second.
#include <string>
#include <vector>

namespace lp {

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // Reads the data file now; throws LoadError naming it when it is broken. Without a
  // call, the first look-up reads it and a broken file only warns.
  static void Load();
  // Replaces the list (tests, tools); "Default" is added at the front when missing.
  static void SetNames(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The layer's position, 0 drawn first. An unknown name warns once and sorts as Default.
  static int IndexOf(const std::string& name);
};

}  // namespace lp
