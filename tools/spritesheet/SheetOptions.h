#pragma once
// The spritesheet tool's command line.
#include <optional>
#include <string>
#include <vector>

#include "tools/spritesheet/ContactSheet.h"

namespace spritesheet {

struct SheetOptions {
  std::string outPath = "spritesheet.png";
  // Sprite names are paths below this folder without ".svg" ("hero/idle").
  std::string root = "assets/sprites";
  // Pixels per tile (64 art units) at which sprites are drawn before fitting into a cell.
  int tilePx = 128;
  SheetLayout layout;
  // Exit with status 1 when any sprite has a problem.
  bool strict = false;
  // SVG files, and folders searched through for them.
  std::vector<std::string> inputs;
  // When set, draws this scene file (see ScenePreview.h) instead of a contact sheet.
  std::string scenePath;

  // Nothing, with `error` set, on an unknown option, a bad number, or neither inputs nor a scene.
  static std::optional<SheetOptions> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
};

}  // namespace spritesheet
