#pragma once
// Lays sprites out in a grid of equal cells, each with the sprite over a backdrop, a thin
// frame marking the sprite's own bounds, and its name and notes written beneath.
#include <optional>
#include <string>
#include <vector>

#include "tools/spritesheet/RgbaImage.h"

namespace spritesheet {

struct SheetLayout {
  int columns = 6;
  // Size in pixels of the area where a sprite is shown; larger sprites must come scaled down.
  int cellWidth = 192;
  int cellHeight = 192;
  // Text lines under each cell for the name (wrapped) and the notes.
  int labelLines = 4;
  int fontScale = 2;
  int padding = 8;
  // How many copies of each sprite are laid side by side (2 or more shows a strip's seam).
  int repeatX = 1;
  // Drawn behind the sprites: a grey checkerboard when empty, else this colour.
  std::optional<Rgba> backdrop;
};

struct SheetEntry {
  std::string name;
  std::vector<std::string> notes;
  // Nothing when the sprite could not be drawn: the cell shows a cross.
  std::optional<RgbaImage> image;
  // Marks the label so that problems stand out.
  bool flagged = false;
};

class ContactSheet {
 public:
  explicit ContactSheet(SheetLayout layout);
  void Add(SheetEntry entry);
  // The sheet's picture: columns × rows of cells, rows as many as the entries need.
  RgbaImage Compose() const;
  // Where entry `index`'s sprite area starts, in sheet pixels.
  int CellLeft(int index) const;
  int CellTop(int index) const;

 private:
  int CellPitchX() const;
  int CellPitchY() const;
  int LabelHeight() const;
  void DrawBackdrop(RgbaImage& sheet, int left, int top) const;
  void DrawSprite(RgbaImage& sheet, const SheetEntry& entry, int left, int top) const;
  void DrawCross(RgbaImage& sheet, int left, int top) const;
  void DrawLabel(RgbaImage& sheet, const SheetEntry& entry, int left, int top) const;

  SheetLayout layout_;
  std::vector<SheetEntry> entries_;
};

}  // namespace spritesheet
