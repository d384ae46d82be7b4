#pragma once
// The JSON report the program writes at exit (--report): the engine's own keys plus
// sections that the game adds.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace lp {

class World;

class Report {
 public:
  // A section computed at exit; sections appear under their names, in the order added.
  static void AddSection(const std::string& name, std::function<nlohmann::json()> make);
  static void ClearSections();
  // {"scene", "frames", "activeObjects", "buttons" (the sorted names an input script's
  // click reaches now)} and every section.
  static nlohmann::json Build(const World& world);
  // Writes the report to `target` ("-" for standard output); false with `error` set.
  static bool Write(const nlohmann::json& report, const std::string& target, std::string* error);
};

}  // namespace lp
