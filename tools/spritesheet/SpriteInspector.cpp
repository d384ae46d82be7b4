/*
 * Examines sprite files and prepares their entries for the contact sheet. CollectFiles turns the
 * inputs into a list of paths, NameFor gives each path its sprite name, and Inspect loads, lints
 * and draws one file. The name matters beyond the label, since it decides whether the seam check
 * runs. Faults in a sprite do not stop Inspect: they are gathered in `problems`, and the entry is
 * flagged when there are some.
 */
#include "tools/spritesheet/SpriteInspector.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "tools/spritesheet/SeamCheck.h"
#include "tools/spritesheet/SvgDocument.h"
#include "tools/spritesheet/SvgLint.h"
#include "tools/spritesheet/SvgRasterizer.h"

namespace spritesheet {

namespace fs = std::filesystem;

namespace {

constexpr double kUnitsPerTile = 64.0;
// Strips are compared at this width: one pixel per unit for the usual 1280-unit strip.
constexpr int kSeamCheckWidthPx = 1280;

struct PixelSize {
  int width;
  int height;
};

// Size at the given tile scale, shrunk to fit but never enlarged. One factor for both sides keeps
// the proportions: a 64 by 128 box at 128 pixels per tile is 128 by 256, and a limit of 192 by 192
// shrinks it by 0.75 to 96 by 192.
PixelSize FitSize(const ViewBox& box, int tilePx, int maxWidth, int maxHeight) {
  double width = box.width * tilePx / kUnitsPerTile;
  double height = box.height * tilePx / kUnitsPerTile;
  const double shrink = std::min({1.0, maxWidth / width, maxHeight / height});
  return {std::max(1, static_cast<int>(std::lround(width * shrink))),
          std::max(1, static_cast<int>(std::lround(height * shrink)))};
}

std::string Units(const ViewBox& box) {
  std::ostringstream out;
  out << box.width << "x" << box.height << " u";
  return out.str();
}

// A strip that cannot be drawn or does not tile adds a problem. One that tiles adds to the summary
// and the notes instead.
void CheckSeam(const SvgDocument& document, Inspection& inspection, std::ostringstream& summary) {
  std::string error;
  const auto seam = SeamCheck::Measure(document, kSeamCheckWidthPx, &error);
  if (!seam) {
    inspection.problems.push_back(error);
    return;
  }
  if (seam->Seamless()) {
    summary << "  tiles without a seam";
    inspection.entry.notes.push_back("seam ok");
    return;
  }
  inspection.problems.push_back("does not tile: " + std::to_string(seam->acrossSeam) +
                                " pixels differ between the last and the first column, against " +
                                std::to_string(seam->besideSeam) + " between neighbouring columns");
  // The label has little room, so it gets this short form while the full sentence goes into the
  // problems.
  inspection.entry.notes.push_back("seam! " + std::to_string(seam->acrossSeam) + " px");
}

}  // namespace

SpriteInspector::SpriteInspector(int tilePx, int maxWidth, int maxHeight)
    : tilePx_(tilePx), maxWidth_(maxWidth), maxHeight_(maxHeight) {}

Inspection SpriteInspector::Inspect(const std::string& path, const std::string& name) const {
  Inspection inspection;
  inspection.entry.name = name;
  std::string error;
  const auto document = SvgDocument::Load(path, &error);
  if (!document) {
    // Without a document there is nothing more to examine. The entry keeps no image, so its cell
    // shows a cross.
    inspection.problems.push_back(error);
    inspection.entry.flagged = true;
    inspection.summary = name + "  cannot be drawn";
    return inspection;
  }
  // This assignment replaces the whole list, so it must come before the steps below that append to
  // it.
  inspection.problems = SvgLint::Check(document->Text());
  std::ostringstream summary;
  summary << name << "  " << Units(document->Box());
  inspection.entry.notes.push_back(Units(document->Box()));

  const PixelSize size = FitSize(document->Box(), tilePx_, maxWidth_, maxHeight_);
  inspection.entry.image = SvgRasterizer::Draw(document->Text(), size.width, size.height, &error);
  if (!inspection.entry.image) {
    inspection.problems.push_back(error);
  } else {
    const double coverage = inspection.entry.image->Coverage();
    summary << "  drawn " << inspection.entry.image->Width() << "x" << inspection.entry.image->Height()
            << " px, " << std::lround(coverage * 100) << "% painted";
    // An exact comparison works here: coverage is a pixel count divided by the area, and is 0 only
    // when no pixel was painted.
    if (coverage == 0) inspection.problems.push_back("draws nothing");
  }
  // The seam check makes its own drawing at a fixed width, so its result does not depend on the
  // cell size or the tile scale.
  if (SeamCheck::AppliesTo(name)) CheckSeam(*document, inspection, summary);
  // Must follow all the checks, since the note gives the final number of problems.
  if (!inspection.problems.empty()) {
    inspection.entry.flagged = true;
    inspection.entry.notes.push_back(std::to_string(inspection.problems.size()) + " problem(s)");
  }
  inspection.summary = summary.str();
  return inspection;
}

std::string SpriteInspector::NameFor(const std::string& path, const std::string& root) {
  // Both paths are made absolute and normal first, so that differing spellings such as "./" or
  // ".." do not spoil the comparison.
  const fs::path file = fs::weakly_canonical(path);
  const fs::path base = fs::weakly_canonical(root);
  const fs::path relative = file.lexically_relative(base);
  // A file outside the root is named by its stem alone. Such a name has no folder part, so it
  // never counts as a background strip.
  if (relative.empty() || *relative.begin() == "..") return file.stem().string();
  // With the root assets/sprites, the file assets/sprites/hero/idle.svg becomes "hero/idle", with
  // forward slashes on every platform.
  return (relative.parent_path() / relative.stem()).generic_string();
}

std::vector<std::string> SpriteInspector::CollectFiles(const std::vector<std::string>& inputs) {
  std::vector<std::string> files;
  for (const std::string& input : inputs) {
    // Anything that is not a folder is kept without a look at its extension. A path that does not
    // exist is kept too, and shows up as a problem when it is inspected.
    if (!fs::is_directory(input)) {
      files.push_back(input);
      continue;
    }
    for (const auto& item : fs::recursive_directory_iterator(input)) {
      if (item.is_regular_file() && item.path().extension() == ".svg") files.push_back(item.path().string());
    }
  }
  // Folders are listed in no fixed order, so sorting makes the sheet repeatable. It also brings
  // equal paths together, which unique needs. A file given under two spellings stays in twice.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

}  // namespace spritesheet
