/*
 * Composes one picture from the entries gathered by Add, which does no drawing itself. Compose
 * sizes the sheet from the number of entries and then paints each one in layers: backdrop first,
 * then the sprite or a cross, then the label. The order matters because later layers cover earlier
 * ones. Positions come from the two pitch methods, which combine cell size, padding and label
 * height, so a change to the spacing belongs there. Compose leaves the entries as they are and can
 * be called again after more have been added.
 */
#include "tools/spritesheet/ContactSheet.h"

#include <algorithm>

#include "tools/spritesheet/BitmapFont.h"

namespace spritesheet {

namespace {

constexpr Rgba kPaper = {250, 248, 240, 255};
constexpr Rgba kInk = {30, 28, 40, 255};
constexpr Rgba kFlaggedPaper = {255, 205, 200, 255};
constexpr Rgba kFrame = {255, 0, 200, 255};
constexpr Rgba kCheckLight = {205, 205, 210, 255};
constexpr Rgba kCheckDark = {160, 160, 170, 255};
constexpr Rgba kCross = {220, 30, 30, 255};
constexpr int kCheckSize = 8;

// Splits `text` into lines of at most `width` characters, breaking after a '/' or '_'
// where one is near the end so that sprite names stay readable.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The subtraction is unsigned and cannot wrap, because a cut lands before the end of the text. A
  // width of 0 would never advance `start`, so callers must pass at least 1.
  while (text.size() - start > width) {
    size_t cut = start + width;
    // Looks back through the second half of the line only, so a break never leaves it less than
    // half full. With a width of 10, "tiles/green/ground" is first cut after "tiles/", at 6.
    for (size_t i = cut; i > start + width / 2; --i) {
      if (text[i - 1] == '/' || text[i - 1] == '_') {
        cut = i;
        break;
      }
    }
    lines.push_back(text.substr(start, cut - start));
    start = cut;
  }
  // The rest fits on one line. Empty text still gives one empty line.
  lines.push_back(text.substr(start));
  return lines;
}

// The frame lies one pixel outside the given area, so it hides none of the sprite's own pixels.
void DrawFrame(RgbaImage& sheet, int left, int top, int width, int height) {
  sheet.FillRect(left - 1, top - 1, width + 2, 1, kFrame);
  sheet.FillRect(left - 1, top + height, width + 2, 1, kFrame);
  sheet.FillRect(left - 1, top - 1, 1, height + 2, kFrame);
  sheet.FillRect(left + width, top - 1, 1, height + 2, kFrame);
}

}  // namespace

// The column count is a divisor in the cell positions, so it must not be 0. The other two are
// raised to 1 so that there is a copy to draw and a scale the font accepts.
ContactSheet::ContactSheet(SheetLayout layout) : layout_(layout) {
  layout_.columns = std::max(layout_.columns, 1);
  layout_.repeatX = std::max(layout_.repeatX, 1);
  layout_.fontScale = std::max(layout_.fontScale, 1);
}

void ContactSheet::Add(SheetEntry entry) { entries_.push_back(std::move(entry)); }

int ContactSheet::LabelHeight() const { return layout_.labelLines * BitmapFont::LineHeight(layout_.fontScale); }

int ContactSheet::CellPitchX() const { return layout_.cellWidth + 2 * layout_.padding; }

// Three paddings: above the sprite area, between it and the label, and below the label.
int ContactSheet::CellPitchY() const { return layout_.cellHeight + LabelHeight() + 3 * layout_.padding; }

// With the default layout the pitch is 192 + 2 * 8 = 208, so entry 7 is in column 1 and starts at
// 208 + 8 = 216.
int ContactSheet::CellLeft(int index) const { return (index % layout_.columns) * CellPitchX() + layout_.padding; }

int ContactSheet::CellTop(int index) const { return (index / layout_.columns) * CellPitchY() + layout_.padding; }

RgbaImage ContactSheet::Compose() const {
  const int count = static_cast<int>(entries_.size());
  // Fewer entries than columns give a narrower sheet. With no entries it is a single blank cell.
  const int columns = std::min(layout_.columns, std::max(count, 1));
  // Division rounded up: 7 entries in 6 columns need (7 + 5) / 6 = 2 rows.
  const int rows = std::max((count + layout_.columns - 1) / layout_.columns, 1);
  RgbaImage sheet(columns * CellPitchX(), rows * CellPitchY());
  sheet.FillRect(0, 0, sheet.Width(), sheet.Height(), kPaper);
  for (int i = 0; i < count; ++i) {
    DrawBackdrop(sheet, CellLeft(i), CellTop(i));
    if (entries_[i].image) {
      DrawSprite(sheet, entries_[i], CellLeft(i), CellTop(i));
    } else {
      DrawCross(sheet, CellLeft(i), CellTop(i));
    }
    DrawLabel(sheet, entries_[i], CellLeft(i), CellTop(i) + layout_.cellHeight + layout_.padding);
  }
  return sheet;
}

void ContactSheet::DrawBackdrop(RgbaImage& sheet, int left, int top) const {
  if (layout_.backdrop) {
    sheet.FillRect(left, top, layout_.cellWidth, layout_.cellHeight, *layout_.backdrop);
    return;
  }
  for (int y = 0; y < layout_.cellHeight; y += kCheckSize) {
    for (int x = 0; x < layout_.cellWidth; x += kCheckSize) {
      // Both offsets are multiples of the check size, so the division gives column plus row, and
      // its parity alternates in both directions.
      const bool light = ((x + y) / kCheckSize) % 2 == 0;
      // The last check in a row or column is trimmed to the cell: in a cell 100 pixels wide, the
      // one at 96 is 4 wide.
      sheet.FillRect(left + x, top + y, std::min(kCheckSize, layout_.cellWidth - x),
                     std::min(kCheckSize, layout_.cellHeight - y), light ? kCheckLight : kCheckDark);
    }
  }
}

// Copies sit side by side, centred in the cell; whatever does not fit is cut off.
void ContactSheet::DrawSprite(RgbaImage& sheet, const SheetEntry& entry, int left, int top) const {
  const RgbaImage& image = *entry.image;
  // Drawn on a transparent cell first, whose edges do the cutting. Drawn straight onto the sheet,
  // a wide sprite would spill into its neighbours.
  RgbaImage cell(layout_.cellWidth, layout_.cellHeight);
  const int totalWidth = image.Width() * layout_.repeatX;
  // Negative when the copies are wider than the cell, which cuts both sides equally: 300 pixels in
  // a cell of 192 start at -54.
  const int x0 = (layout_.cellWidth - totalWidth) / 2;
  const int y0 = (layout_.cellHeight - image.Height()) / 2;
  for (int copy = 0; copy < layout_.repeatX; ++copy) cell.DrawOver(image, x0 + copy * image.Width(), y0);
  sheet.DrawOver(cell, left, top);
  // Drawn on the sheet because the frame may lie just outside the cell. With several copies it
  // would put a line over the join that they are meant to show.
  if (layout_.repeatX == 1) DrawFrame(sheet, left + x0, top + y0, image.Width(), image.Height());
}

void ContactSheet::DrawCross(RgbaImage& sheet, int left, int top) const {
  const int size = std::min(layout_.cellWidth, layout_.cellHeight);
  // Takes one step per pixel of the shorter side and spreads the steps over both sides, so the
  // strokes run corner to corner in cells that are not square. Each step leaves a 3 by 3 dot
  // centred on its point.
  for (int i = 0; i < size; ++i) {
    sheet.FillRect(left + i * layout_.cellWidth / size - 1, top + i * layout_.cellHeight / size - 1, 3, 3, kCross);
    sheet.FillRect(left + layout_.cellWidth - 1 - i * layout_.cellWidth / size - 1,
                   top + i * layout_.cellHeight / size - 1, 3, 3, kCross);
  }
}

void ContactSheet::DrawLabel(RgbaImage& sheet, const SheetEntry& entry, int left, int top) const {
  if (entry.flagged) sheet.FillRect(left, top, layout_.cellWidth, LabelHeight(), kFlaggedPaper);
  const int scale = layout_.fontScale;
  // At least one character per line, even in a very narrow cell, since Wrap needs a width above 0.
  const size_t charsPerLine = static_cast<size_t>(std::max(layout_.cellWidth / BitmapFont::TextWidth("M", scale), 1));
  std::vector<std::string> lines = Wrap(entry.name, charsPerLine);
  for (const std::string& note : entry.notes) {
    for (const std::string& line : Wrap(note, charsPerLine)) lines.push_back(line);
  }
  // Lines beyond the label's height are dropped. The name goes in first, so the notes are the
  // first to be lost.
  const size_t shown = std::min(lines.size(), static_cast<size_t>(layout_.labelLines));
  for (size_t i = 0; i < shown; ++i) {
    BitmapFont::Draw(sheet, left, top + static_cast<int>(i) * BitmapFont::LineHeight(scale), lines[i], scale, kInk);
  }
}

}  // namespace spritesheet
