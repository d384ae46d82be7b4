// spritesheet: a contact sheet of SVG sprites as the game's SVG reader draws them.
// Prints one line per sprite and its problems; see docs/art.md.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/spritesheet/ContactSheet.h"
#include "tools/spritesheet/ScenePreview.h"
#include "tools/spritesheet/SheetOptions.h"
#include "tools/spritesheet/SpriteInspector.h"

using namespace spritesheet;

namespace {

// Returns 1 for a sprite with problems however many it has, so the caller's sum counts sprites,
// not problems.
int ReportAndCount(const Inspection& inspection) {
  std::cout << inspection.summary << "\n";
  for (const std::string& problem : inspection.problems) std::cout << "    problem: " << problem << "\n";
  return inspection.problems.empty() ? 0 : 1;
}

// Parsing, rendering and saving form a chain in which a failed step leaves an empty optional and
// the later ones are skipped; one message and exit status 1 then cover them all.
int RenderScene(const SheetOptions& options) {
  std::ifstream in(options.scenePath);
  std::ostringstream text;
  text << in.rdbuf();
  // Set in advance because a file that does not open skips Parse, leaving nothing else to fill in
  // the message.
  std::string error = options.scenePath + ": cannot be read";
  const auto scene = in ? ScenePreview::Parse(text.str(), &error) : std::nullopt;
  const auto picture = scene ? scene->Render(options.root, options.tilePx, &error) : std::nullopt;
  if (!picture || !picture->SavePng(options.outPath, &error)) {
    std::cerr << "spritesheet: " << error << "\n";
    return 1;
  }
  std::cout << "scene " << scene->Columns() << "x" << scene->Rows() << " tiles, " << picture->Width() << "x"
            << picture->Height() << " px written to " << options.outPath << "\n";
  return 0;
}

// Inspects the files in the order CollectFiles returns them and writes a single picture at the
// end. A sprite with problems still goes on the sheet.
int RenderSheet(const SheetOptions& options) {
  std::string error;
  const std::vector<std::string> files = SpriteInspector::CollectFiles(options.inputs);
  // The cell width is shared among the horizontal repeats: a cell 300 px wide with repeatX 3
  // limits a sprite to 100 px. The height limit is not divided.
  const SpriteInspector inspector(options.tilePx, options.layout.cellWidth / options.layout.repeatX,
                                  options.layout.cellHeight);
  ContactSheet sheet(options.layout);
  int flagged = 0;
  for (const std::string& file : files) {
    Inspection inspection = inspector.Inspect(file, SpriteInspector::NameFor(file, options.root));
    flagged += ReportAndCount(inspection);
    // Moving the entry out comes last, after the report has read the rest of the inspection.
    sheet.Add(std::move(inspection.entry));
  }
  const RgbaImage picture = sheet.Compose();
  if (!picture.SavePng(options.outPath, &error)) {
    std::cerr << "spritesheet: " << error << "\n";
    return 1;
  }
  std::cout << files.size() << " sprites, " << flagged << " with problems; sheet " << picture.Width() << "x"
            << picture.Height() << " px written to " << options.outPath << "\n";
  // Strict mode changes just the exit status; the sheet has been written by now.
  return options.strict && flagged > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = SheetOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "spritesheet: " << error << "\n" << SheetOptions::Usage();
    return 2;
  }
  // A scene path takes precedence: when one is given, the sheet inputs are not used. Bad options
  // end with status 2 above, which sets them apart from the 1 of a failed run.
  const int status = options->scenePath.empty() ? RenderSheet(*options) : RenderScene(*options);
  // The chosen function has returned, so its local pictures are destroyed before SDL shuts down.
  SDL_Quit();
  return status;
}
