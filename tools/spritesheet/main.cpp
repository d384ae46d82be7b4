// spritesheet: a contact sheet of SVG sprites as the game's SVG reader draws them.
// Prints one line per sprite and its problems; see docs/art.md.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/spritesheet/ContactSheet.h"
#include "tools/spritesheet/SheetOptions.h"
#include "tools/spritesheet/SpriteInspector.h"

using namespace spritesheet;

namespace {

int ReportAndCount(const Inspection& inspection) {
  std::cout << inspection.summary << "\n";
  for (const std::string& problem : inspection.problems) std::cout << "    problem: " << problem << "\n";
  return inspection.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = SheetOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "spritesheet: " << error << "\n" << SheetOptions::Usage();
    return 2;
  }
  const std::vector<std::string> files = SpriteInspector::CollectFiles(options->inputs);
  const SpriteInspector inspector(options->tilePx, options->layout.cellWidth / options->layout.repeatX,
                                  options->layout.cellHeight);
  ContactSheet sheet(options->layout);
  int flagged = 0;
  for (const std::string& file : files) {
    Inspection inspection = inspector.Inspect(file, SpriteInspector::NameFor(file, options->root));
    flagged += ReportAndCount(inspection);
    sheet.Add(std::move(inspection.entry));
  }
  const RgbaImage picture = sheet.Compose();
  if (!picture.SavePng(options->outPath, &error)) {
    std::cerr << "spritesheet: " << error << "\n";
    return 1;
  }
  std::cout << files.size() << " sprites, " << flagged << " with problems; sheet " << picture.Width() << "x"
            << picture.Height() << " px written to " << options->outPath << "\n";
  SDL_Quit();
  return options->strict && flagged > 0 ? 1 : 0;
}
